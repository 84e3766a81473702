#pragma once

#include <optional>

#include <QJsonObject>
#include <QList>
#include <QString>

namespace DevServer {

// The catalogue file of one test kind, catalogue.json beside its sources: the test as the server sends
// it (names, abilities, parameters with their ids, types and defaults) and the kind's demo variants,
// whose parameter values are given by name. The build embeds every kind's file; the stand-in offers
// what they hold, and the kinds' tests and benchmark run their demo variants.
class KindFile final
{
public:
    struct Variant
    {
        // As the server sends it, but for selection_ids and the owner: the test id and every parameter
        // of the test by id, with the test's default where the file gives no value. No id unless the
        // file fixes one.
        QJsonObject json;
        bool ownedByDemoUser = false;
    };

    // Every embedded file, in the order of their families and folders.
    static QList<KindFile> all();
    // Null, with the reason in error, for a file that does not read as a kind's: broken JSON, no test
    // id, a parameter without id or name, a variant value of a parameter the test does not declare.
    static std::optional<KindFile> read(const QString &path, QString *error);

    // The folder of tests/ that holds the kind's folder, such as "verbal".
    const QString &family() const;
    // The kind's folder within tests/, such as "verbal/text_bank".
    const QString &folder() const;
    QString testId() const;
    const QJsonObject &test() const;
    const QList<Variant> &variants() const;
    // Why the kind shows its options in a fixed order, in some variants or all ("fixed_option_order" in
    // the file): where the right one stands follows from the question alone. Empty when it shuffles them.
    const QString &fixedOptionOrder() const;

private:
    QString m_family;
    QString m_folder;
    QJsonObject m_test;
    QList<Variant> m_variants;
    QString m_fixedOptionOrder;
};

} // namespace DevServer
