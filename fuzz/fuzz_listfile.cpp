// The list file of resizer-cli's -f, read from a device as a pipe gives it.
#include "fuzzsetup.h"

#include "listfile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QByteArray bytes = fuzzBytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    engine::readPathList(&device);
    return 0;
}
