#pragma once

#include <QCoreApplication>
#include <QString>

namespace Tests::Reasoning::Laws {

// A law's sentence as QT_TRANSLATE_NOOP3 writes it, so that lupdate finds it where it is written; it
// is translated when it is shown, in the context "QObject".
struct Translatable
{
    const char *source;
    const char *disambiguation;

    QString translated() const { return QCoreApplication::translate("QObject", source, disambiguation); }
};

} // namespace Tests::Reasoning::Laws
