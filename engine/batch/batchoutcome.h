#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace engine {

// One result of a photo in a batch: a size in a format.
struct ResultOutcome {
    bool written = false;
    bool declined = false;
    bool replacing = false; // the answer let it replace the file there
    QString output;
    QString outputKey; // output as its folder compares names
    QString failure;
    QStringList leftOut; // of the photo's metadata, in the result written
    QSize size;
    qint64 bytes = 0;
    int sameAs = -1; // an earlier result of the photo that took the same name
};

// What became of one photo of a batch; pool jobs write only their own.
struct BatchOutcome {
    bool taken = false;
    QString damage;
    QString warning; // written, with a word on how it was read
    QString failure; // the photo's own: nothing was made of it
    std::vector<ResultOutcome> results;
};

} // namespace engine
