/*
 * Loads a serialized QShader from the Qt resources and checks that it is valid.
 */
#include "misc/load_shader.h"

#include <QDebug>
#include <QFile>

using namespace Qt::StringLiterals;

namespace Misc {

QShader loadShader(const QString &fileName)
{
    QFile file(u":/shaders/"_s + fileName);
    // Opened without the Text flag, since translating line ends would corrupt the binary data.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot open shader file \"%s\" \"%s\"", qUtf8Printable(file.fileName()),
            qUtf8Printable(file.errorString()));
    const QShader shader = QShader::fromSerialized(file.readAll());
    if (!shader.isValid())
        qCritical() << "Shader file" << file.fileName() << "is invalid";
    return shader;
}

} // namespace Misc
