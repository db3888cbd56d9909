#!/usr/bin/env node
// sharp doing what resizer-cli does, for bench/run.sh:
//   sharp-resize.js --out DIR [--cover WxH | --long-edges 320,640,1280 --formats webp,jpeg]
//                   [-q 85] [--effort 4] [-j 2 | -j all] photos...
// --cover: the middle of the photo cut to WxH (fit cover, centre), written as JPEG.
// --long-edges: every photo at each long edge in each format.
// --effort: WebP's, libwebp's method 0-6 (sharp's default 4), as resizer-cli's --effort.
// The EXIF orientation is applied and the metadata kept; JPEG is libjpeg-turbo's
// (mozjpeg off), like ours. -j photos run at once, each on one thread of libvips,
// so that two photos use two cores as resizer-cli -j 2 does. -j all is sharp as a
// user runs it: every photo started at once, with sharp's own concurrency and cache.
// sharp is taken from $SHARP_PREFIX/node_modules (build-bench/sharp by default).
'use strict';
const path = require('path');
const prefix = process.env.SHARP_PREFIX || path.join(__dirname, '..', 'build-bench', 'sharp');
const sharp = require(path.join(prefix, 'node_modules', 'sharp'));

function parse(argv) {
  const o = { quality: 85, jobs: 2, formats: ['jpeg'], photos: [] };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--out') o.out = argv[++i];
    else if (a === '--cover') [o.width, o.height] = argv[++i].split('x').map(Number);
    else if (a === '--long-edges') o.edges = argv[++i].split(',').map(Number);
    else if (a === '--formats') o.formats = argv[++i].split(',');
    else if (a === '-q') o.quality = Number(argv[++i]);
    else if (a === '--effort') o.effort = Number(argv[++i]);
    else if (a === '-j') o.jobs = argv[++i] === 'all' ? 'all' : Number(argv[i]);
    else o.photos.push(a);
  }
  if (!o.out || (!o.width && !o.edges)) {
    console.error('usage: sharp-resize.js --out DIR (--cover WxH | --long-edges A,B,..) [--formats webp,jpeg] [-q N] [--effort N] [-j N|all] photos...');
    process.exit(2);
  }
  return o;
}

function encoded(image, format, o) {
  const quality = o.quality;
  if (format !== 'webp') return image.jpeg({ quality, mozjpeg: false });
  return image.webp(o.effort === undefined ? { quality } : { quality, effort: o.effort });
}

// One photo's results: one input, a clone per size and format.
async function resize(photo, o) {
  const name = path.basename(photo, path.extname(photo));
  const source = sharp(photo).rotate().keepMetadata();
  const jobs = [];
  if (o.edges) {
    for (const edge of o.edges)
      for (const format of o.formats) {
        const image = source.clone().resize(edge, edge, { fit: 'inside' });
        const suffix = format === 'webp' ? 'webp' : 'jpg';
        jobs.push(encoded(image, format, o).toFile(path.join(o.out, `${name}_${edge}.${suffix}`)));
      }
  } else {
    const image = source.clone().resize(o.width, o.height, { fit: 'cover', position: 'centre' });
    jobs.push(encoded(image, 'jpeg', o).toFile(path.join(o.out, `${name}.jpg`)));
  }
  await Promise.all(jobs);
}

// At most o.jobs photos in flight, or all of them.
async function main() {
  const o = parse(process.argv.slice(2));
  let failed = 0;
  const attempt = async (photo) => {
    try {
      await resize(photo, o);
    } catch (e) {
      console.error(`${photo}: ${e.message}`);
      failed++;
    }
  };
  if (o.jobs === 'all') {
    await Promise.all(o.photos.map(attempt));
  } else {
    sharp.concurrency(1);
    sharp.cache(false);
    let next = 0;
    const worker = async () => {
      while (next < o.photos.length) await attempt(o.photos[next++]);
    };
    await Promise.all(Array.from({ length: o.jobs }, worker));
  }
  process.exit(failed ? 1 : 0);
}

main();
