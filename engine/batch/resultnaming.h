#pragma once

#include "batchoutcome.h"
#include "batchsettings.h"
#include "foldercase.h"

#include <QHash>
#include <QList>

namespace engine {

class OutputFolder;
struct ResizePlan;

// The names of a photo's results, taken in list order: each size in each
// format named by the template, and refused where it would replace a source,
// or (with distinct names asked for) where another photo's result took it.
class ResultNaming {
  public:
    ResultNaming(const QList<BatchEntry> &entries, const BatchSettings &settings,
                 const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                 const OutputFolder &folder);

    // The photo's results, named, one per size and format, sizes first.
    std::vector<ResultOutcome> name(int index, const QList<ResizePlan> &plans);

  private:
    QString resultName(int index, int result, const QList<ResizePlan> &plans) const;
    void check(int index, int result, std::vector<ResultOutcome> &results,
               const QList<ResizePlan> &plans);
    QString claim(int index, const QString &outputKey);
    int formatCount() const { return int(formats.size()); }

    const QList<BatchEntry> &entries;
    const BatchSettings &settings;
    const QList<BatchSettings> &sized;
    const QList<OutputFormat> &formats;
    const OutputFolder &folder;
    FolderCase folderCase;
    QHash<QString, int> claimed; // output key -> the entry whose result has that name
};

} // namespace engine
