// Runs a fuzz target's function over the files given (folders: every file in
// them), without libFuzzer: the corpora as plain tests of any build.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// Defined by the fuzz target this main is linked with; C linkage makes the names match.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

// Returns false only when the file cannot be opened. The target's return value is ignored: a
// failing input shows itself by ending the process.
bool runFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                           size_t(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char **argv) {
    // Runs once before the first input, because targets prepare their shared state in it.
    LLVMFuzzerInitialize(&argc, &argv);
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString given = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(given).isDir()) {
            if (!runFile(given))
                return 1;
            ++runs;
            continue;
        }
        QDirIterator files(given, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            if (!runFile(files.next()))
                return 1;
            ++runs;
        }
    }
    std::printf("%d inputs run\n", runs);
    // Running nothing counts as failure, so an empty corpus folder gives exit code 1 instead of a
    // passing test.
    return runs > 0 ? 0 : 1;
}
