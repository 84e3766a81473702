#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "devserver/recorded_request.h"
#include "devserver/route_reply.h"

namespace DevServer {

// The stand-in's catalogue and test variants: the selections offered to every account, the variants of
// the server (no user) and those of each user, and the routes that read and change them. Variants keep
// the order in which they were added; a user sees the server's and their own, never another user's.
class Catalogue final
{
public:
    using Reply = RouteReply;

    // Every kind of the build's catalogue files (KindFile) in the pilot selection, and those of the verbal
    // family in a second one too (so that tests are shared), with an exam; the kinds' demo variants, those
    // the files say so the owner's own; and a variant of a test that the catalogue does not offer (the
    // client drops it). Only the kinds of the folders given (such as "verbal/text_bank"), when some are.
    void addDemoData(const QString &ownerUserId, const QString &ownerPublicName, const QStringList &kindFolders = {});

    QJsonArray selections() const;
    void setSelections(const QJsonArray &selections);

    // Stores the variant as given, under a new id unless it has one, owned by the user unless the id is
    // empty; returns the id.
    QString addTestVariant(QJsonObject variant, const QString &ownerUserId = {}, const QString &ownerPublicName = {});
    // Every stored variant, in order.
    QJsonArray testVariants() const;
    // Those that the user sees.
    QJsonArray testVariantsOf(const QString &userId) const;
    // Empty when there is none.
    QJsonObject testVariant(const QString &testVariantId) const;
    void clearTestVariants();

    // The answer to the catalogue's and the variants' routes for the signed-in user; none for another route.
    std::optional<Reply> answer(const RecordedRequest &request, const QString &userId, const QString &publicName);

private:
    struct Variant
    {
        QString ownerUserId;
        QJsonObject json;
    };

    Reply saveTestVariant(
        const RecordedRequest &request, const QString &testVariantId, const QString &userId, const QString &publicName);
    Reply deleteTestVariant(const RecordedRequest &request, const QString &testVariantId, const QString &userId);
    Variant *findVariant(const QString &testVariantId);
    bool offersTest(const QString &testId) const;

    QJsonArray m_selections;
    QList<Variant> m_variants;
};

} // namespace DevServer
