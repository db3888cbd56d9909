#pragma once

#include "qtreadformat.h"

namespace engine {

// WebP by Qt's plug-in: whole, or scaled by the plug-in to a size asked for.
class WebpReadFormat : public QtReadFormat {
  public:
    WebpReadFormat() : QtReadFormat("webp") {}

    QString name() const override { return QStringLiteral("WebP"); }
    QStringList suffixes() const override { return {"webp"}; }
    bool recognises(const QByteArray &head) const override;
};

} // namespace engine
