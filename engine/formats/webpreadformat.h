#pragma once

#include "qtreadformat.h"

namespace engine {

// WebP by Qt's plug-in, which has libwebp scale it as it decodes when a size is asked for.
class WebpReadFormat : public QtReadFormat {
  public:
    WebpReadFormat() : QtReadFormat("webp") {}

    QString name() const override { return QStringLiteral("WebP"); }
    QStringList suffixes() const override { return {"webp"}; }
    bool recognises(const QByteArray &head) const override;
};

} // namespace engine
