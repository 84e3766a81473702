/*
 * Turns the JSON files of the test kinds, embedded as Qt resources, into KindFile values. all()
 * finds the paths, sorts them and gives each to read(), which checks the test and its parameters
 * and then passes every variant to readVariant() to have its values completed. A problem anywhere
 * in a file drops that whole file: the reason travels up through the error pointer, and all() logs
 * it and goes on with the next.
 */
#include "devserver/kind_file.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

// Where the build embeds the files: ":/kinds/<family>/<kind>.json".
const QString embeddedFolder = u":/kinds"_s;

// Walks the declared parameters and takes each one's value out of a copy of the file's values, so
// that whatever remains was never declared. With "count" (default 5) and "speed" (default 1)
// declared, a file giving only "count": 8 yields 8 and 1; a misspelt "sped" would remain and be
// reported.
std::optional<KindFile::Variant> readVariant(
    const QJsonObject &file, const QString &testId, const QJsonArray &parameters, QString *error)
{
    QJsonObject values = file.value("parameters"_L1).toObject();
    QJsonArray variantParameters;
    for (const QJsonValue &parameter : parameters) {
        const QString name = parameter["name"_L1].toString();
        const QJsonValue value = values.take(name);
        // Only an absent value falls back to the default; an explicit null in the file is kept as
        // null.
        variantParameters.append(QJsonObject { { "test_parameter_id"_L1, parameter["id"_L1] },
            { "value"_L1, value.isUndefined() ? parameter["default_value"_L1] : value } });
    }
    if (!values.isEmpty()) {
        *error = u"a variant gives the undeclared parameter %1"_s.arg(values.keys().constFirst());
        return std::nullopt;
    }
    // Starts from the whole object, so keys not named here, such as a fixed id, pass through
    // unchanged.
    QJsonObject json = file;
    json.remove("parameters"_L1);
    json.remove("owned_by_demo_user"_L1);
    json.insert("test_id"_L1, testId);
    json.insert("test_variant_parameters"_L1, variantParameters);
    return KindFile::Variant { json, file.value("owned_by_demo_user"_L1).toBool() };
}

} // namespace

QList<KindFile> KindFile::all()
{
    QStringList paths;
    QDirIterator it(embeddedFolder, { u"*.json"_s }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    // QDirIterator promises no order; sorting makes the list the same on every run.
    paths.sort();
    QList<KindFile> files;
    for (const QString &path : std::as_const(paths)) {
        QString error;
        if (std::optional<KindFile> file = read(path, &error))
            files.append(std::move(*file));
        else
            qWarning() << "Skipped the kind file" << path << "because:" << error;
    }
    return files;
}

std::optional<KindFile> KindFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Broken JSON gives a null document, which is no object either, so the parse error tells it
    // from valid JSON of another type, such as an array.
    if (!document.isObject()) {
        *error = parseError.error == QJsonParseError::NoError ? u"not an object"_s : parseError.errorString();
        return std::nullopt;
    }
    KindFile kind;
    // The names come from the path, not the content: ":/kinds/verbal/text_bank.json" gives the
    // family "verbal" and the folder "verbal/text_bank".
    const QFileInfo info(path);
    kind.m_family = info.dir().dirName();
    kind.m_folder = kind.m_family + u'/' + info.completeBaseName();
    kind.m_test = document["test"_L1].toObject();
    kind.m_fixedOptionOrder = document["fixed_option_order"_L1].toString();
    // testId() reads m_test, so this must come after m_test is set. A file without a "test" object
    // also ends here, with an empty id.
    const QString testId = kind.testId();
    if (testId.isEmpty()) {
        *error = u"no test id"_s;
        return std::nullopt;
    }
    const QJsonArray parameters = kind.m_test["parameters"_L1].toArray();
    // Must precede the variants, as readVariant() looks values up by these names and writes these
    // ids without checking them.
    for (const QJsonValue &parameter : parameters) {
        if (!parameter["id"_L1].isString() || !parameter["name"_L1].isString()) {
            *error = u"a parameter without id or name"_s;
            return std::nullopt;
        }
    }
    // A file without "variants" is accepted and gives a kind with none.
    for (const QJsonValue &variant : document["variants"_L1].toArray()) {
        std::optional<Variant> read = readVariant(variant.toObject(), testId, parameters, error);
        if (!read)
            return std::nullopt;
        kind.m_variants.append(std::move(*read));
    }
    return kind;
}

const QString &KindFile::family() const
{
    return m_family;
}

const QString &KindFile::folder() const
{
    return m_folder;
}

QString KindFile::testId() const
{
    return m_test["id"_L1].toString();
}

const QJsonObject &KindFile::test() const
{
    return m_test;
}

const QList<KindFile::Variant> &KindFile::variants() const
{
    return m_variants;
}

const QString &KindFile::fixedOptionOrder() const
{
    return m_fixedOptionOrder;
}

} // namespace DevServer
