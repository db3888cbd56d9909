# fish completion for resizer-cli: its options, the fixed values some take,
# folders for --dir and file names for the photos and -f.
complete -c resizer-cli -s W -l width -x -d 'Target width, 1 to 32000'
complete -c resizer-cli -s H -l height -x -d 'Target height, 1 to 32000'
complete -c resizer-cli -l keep-aspect -d 'Keep the aspect ratio'
complete -c resizer-cli -l no-keep-aspect -d 'Stretch to the target size'
complete -c resizer-cli -l cut -x -a 'Without Begin Middle End Random Smart' -d 'How a photo that does not fit is cut'
complete -c resizer-cli -s q -l quality -x -d 'JPEG quality, 1 to 100'
complete -c resizer-cli -s d -l dir -x -a '(__fish_complete_directories)' -d 'Output folder'
complete -c resizer-cli -l format -x -d 'Name template'
complete -c resizer-cli -l overwrite -x -a 'ask all none' -d 'What to do with existing results'
complete -c resizer-cli -s f -r -F -d 'Read the photos from a list file'
complete -c resizer-cli -s j -l jobs -x -d 'Photos worked on at once'
complete -c resizer-cli -l strip-metadata -d 'Do not carry the metadata over'
complete -c resizer-cli -s r -l recursive -d 'Take folders too'
complete -c resizer-cli -l full-decode -d 'Decode every photo whole'
complete -c resizer-cli -l filter -x -a 'lanczos smooth' -d 'How the pixels are scaled'
complete -c resizer-cli -l shrink-only -d 'Never scale a photo up'
complete -c resizer-cli -l max-size -x -d 'Each result at most this size'
complete -c resizer-cli -l keep-date -d "Give each result its photo's modification time"
complete -c resizer-cli -l strip-location -d 'Leave out where the photo was taken'
complete -c resizer-cli -l output-format -x -a 'jpeg webp avif' -d 'The format results are written in'
complete -c resizer-cli -l scale -x -d "Percentage of each photo's size"
complete -c resizer-cli -l long-edge -x -d 'Longer side in pixels'
complete -c resizer-cli -s h -l help -d 'Show the options'
complete -c resizer-cli -l help-all -d "Show the options with Qt's own"
complete -c resizer-cli -s v -l version -d 'Show the version'
