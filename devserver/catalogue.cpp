/*
 * Holds the selections and test variants in memory and answers the HTTP routes over them. The two
 * are tied by ids: a selection lists its tests, and a variant names its test and the selections it
 * belongs to. A request enters at answer, which picks the route by path and method; a save must
 * pass variantProblem and offersTest before it touches the stored list. Ownership is kept twice,
 * in ownerUserId for the access checks and in the variant's "user" entry for readers of the JSON,
 * and the two must agree.
 */
#include "devserver/catalogue.h"

#include <algorithm>

#include <QJsonValue>
#include <QRegularExpression>
#include <QUuid>

#include "devserver/kind_file.h"
#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

const QString pilotSelectionId = u"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"_s;
// It offers the kinds of the family of its name.
const QString verbalSelectionId = u"8d2e4f60-71a3-4c5b-8e9f-0a1b2c3d4e5f"_s;
const QString verbalFamily = u"verbal"_s;
// A test that no kind of this client is, as a server may list one that the client leaves out: fixed rather
// than drawn so that runs agree, and outside the ids of the kinds' catalogue files.
const QString unofferedTestId = u"0f3e9a52-7c1d-4b68-9e24-6a8d0c5b7e19"_s;

QJsonObject texts(const QString &english, const QString &french)
{
    return { { "en"_L1, english }, { "fr"_L1, french } };
}

QJsonObject selection(const QString &id, const QString &english, const QString &french, int rank,
    const QJsonArray &exams, const QJsonArray &tests)
{
    return { { "id"_L1, id }, { "names"_L1, texts(english, french) },
        { "descriptions"_L1, texts(english + u" (demo)"_s, french + u" (démo)"_s) },
        { "client_icon_path"_L1, QString() }, { "rank"_L1, rank }, { "classify_tests_by_ability"_L1, true },
        { "exams"_L1, exams }, { "tests"_L1, tests } };
}

// The variant is taken by value, so the JSON held by the caller's KindFile stays as it was.
QJsonObject withSelections(QJsonObject variant, const QJsonArray &selectionIds)
{
    variant.insert("selection_ids"_L1, selectionIds);
    return variant;
}

// Why the variant is not one the client writes; empty when it is.
QString variantProblem(const QJsonValue &value)
{
    if (!value.isObject())
        return u"no test_variant object"_s;
    const QJsonObject variant = value.toObject();
    // A missing key reads as an undefined value, so it fails these type checks just as a wrong
    // type does. An empty id passes, as a new variant has one.
    for (const QLatin1String key : { "id"_L1, "test_id"_L1 }) {
        if (!variant.value(key).isString())
            return u"the variant has no text %1"_s.arg(key);
    }
    // The client writes 32-bit integers, which the training plans add up without overflowing.
    for (const QLatin1String key : { "allotted_time_ms"_L1, "questions_maximum"_L1 }) {
        const QJsonValue number = variant.value(key);
        // toInt gives 0 for a number that is not whole or does not fit, so the comparison fails:
        // 1.5 and 3000000000 both become 0 and are refused, while a real 0 passes.
        if (!number.isDouble() || number.toDouble() != number.toInt())
            return u"the variant has no 32-bit integer %1"_s.arg(key);
    }
    for (const QLatin1String key : { "names"_L1, "briefings"_L1, "detailed_instructions"_L1 }) {
        if (!variant.value(key).isObject())
            return u"the variant has no object %1"_s.arg(key);
    }
    if (!variant.value("selection_ids"_L1).isArray() || !variant.value("test_variant_parameters"_L1).isArray())
        return u"the variant has no selection_ids or test_variant_parameters array"_s;
    const QJsonArray parameters = variant.value("test_variant_parameters"_L1).toArray();
    for (const QJsonValue &element : parameters) {
        // An element that is not an object becomes an empty one here and is refused by the next
        // check.
        const QJsonObject parameter = element.toObject();
        if (!parameter.value("test_parameter_id"_L1).isString() || !parameter.value("test_variant_id"_L1).isString()
            || !parameter.value("value"_L1).isString())
            return u"a parameter without its texts test_parameter_id, test_variant_id and value"_s;
        if (parameter.value("test_variant_id"_L1) != variant.value("id"_L1))
            return u"a parameter of another variant"_s;
    }
    return {};
}

} // namespace

// Replaces the selections but appends to the variants, so a second call without clearTestVariants
// in between stores the demo variants twice.
void Catalogue::addDemoData(const QString &ownerUserId, const QString &ownerPublicName, const QStringList &kindFolders)
{
    const QJsonObject exam { { "id"_L1, u"c3f2e5d4-0001-4000-8000-000000000001"_s },
        { "names"_L1, texts(u"Mock selection exam"_s, u"Examen blanc de sélection"_s) },
        { "descriptions"_L1,
            texts(u"All the tests of the selection in one go"_s, u"Tous les tests de la sélection d'un coup"_s) },
        { "seed"_L1, u"7341920568"_s }, { "start_at"_L1, u"2026-10-01T08:00:00.000Z"_s },
        { "end_at"_L1, u"2026-12-31T20:00:00.000Z"_s }, { "mail_at"_L1, QJsonValue::Null } };
    QList<KindFile> kinds = KindFile::all();
    // The filter runs before anything is built from the kinds, so the selections and the variants
    // cover the same ones. An empty folder list keeps them all.
    if (!kindFolders.isEmpty())
        kinds.removeIf([&kindFolders](const KindFile &kind) { return !kindFolders.contains(kind.folder()); });
    QJsonArray allTests;
    QJsonArray verbalTests;
    for (const KindFile &kind : kinds) {
        // The order of the kinds becomes the order of the selection's tests, which is also the
        // order in which ExamTakes runs them.
        allTests.append(kind.test());
        if (kind.family() == verbalFamily)
            verbalTests.append(kind.test());
    }
    m_selections = { selection(pilotSelectionId, u"Airline pilot selection"_s, u"Sélection pilote de ligne"_s, 1000,
                         { exam }, allTests),
        selection(verbalSelectionId, u"Verbal aptitude"_s, u"Aptitude verbale"_s, 2000, {}, verbalTests) };

    for (const KindFile &kind : kinds) {
        // These ids must mirror the test lists built above: ExamTakes pairs a test with a variant
        // only if the variant names the exam's selection.
        QJsonArray selectionIds { pilotSelectionId };
        if (kind.family() == verbalFamily)
            selectionIds.append(verbalSelectionId);
        for (const KindFile::Variant &variant : kind.variants()) {
            // An empty owner makes it a variant of the server, without a "user" entry, which every
            // user sees and none can change through the routes.
            addTestVariant(withSelections(variant.json, selectionIds),
                variant.ownedByDemoUser ? ownerUserId : QString(),
                variant.ownedByDemoUser ? ownerPublicName : QString());
        }
    }
    // A kind that this client does not offer.
    addTestVariant(QJsonObject { { "test_id"_L1, unofferedTestId },
        { "selection_ids"_L1, QJsonArray { pilotSelectionId, verbalSelectionId } }, { "allotted_time_ms"_L1, 300000 },
        { "questions_maximum"_L1, 10 }, { "names"_L1, texts(u"Default variant"_s, u"Variante par défaut"_s) },
        { "briefings"_L1,
            texts(u"Read each text, then answer its questions."_s,
                u"Lisez chaque texte, puis répondez à ses questions."_s) },
        { "detailed_instructions"_L1, texts(u"Only one answer is right."_s, u"Une seule réponse est juste."_s) },
        { "scrap_paper_allowed"_L1, false }, { "test_variant_parameters"_L1, QJsonArray() } });
}

QJsonArray Catalogue::selections() const
{
    return m_selections;
}

// Stored variants are left alone: their selection_ids may then name selections that are no longer
// listed.
void Catalogue::setSelections(const QJsonArray &selections)
{
    m_selections = selections;
}

// The id is not compared with those already stored. With a duplicate, testVariant and findVariant
// return the variant added first.
QString Catalogue::addTestVariant(QJsonObject variant, const QString &ownerUserId, const QString &ownerPublicName)
{
    QString id = variant.value("id"_L1).toString();
    if (id.isEmpty())
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    variant.insert("id"_L1, id);
    // The "user" entry is what marks a variant as a user's own in the JSON; ExamTakes relies on
    // its absence to recognise the server's.
    if (!ownerUserId.isEmpty())
        variant.insert("user"_L1, QJsonObject { { "id"_L1, ownerUserId }, { "public_name"_L1, ownerPublicName } });
    m_variants.append({ ownerUserId, variant });
    return id;
}

QJsonArray Catalogue::testVariants() const
{
    QJsonArray variants;
    for (const Variant &variant : m_variants)
        variants.append(variant.json);
    return variants;
}

QJsonArray Catalogue::testVariantsOf(const QString &userId) const
{
    QJsonArray variants;
    for (const Variant &variant : m_variants) {
        if (variant.ownerUserId.isEmpty() || variant.ownerUserId == userId)
            variants.append(variant.json);
    }
    return variants;
}

QJsonObject Catalogue::testVariant(const QString &testVariantId) const
{
    for (const Variant &variant : m_variants) {
        if (variant.json.value("id"_L1).toString() == testVariantId)
            return variant.json;
    }
    return {};
}

void Catalogue::clearTestVariants()
{
    m_variants.clear();
}

// Returns no value only when the path is not one of this class's. A known path with a wrong method
// or an unwanted body gets a violation instead, so it is not mistaken for another route.
std::optional<Catalogue::Reply> Catalogue::answer(
    const RecordedRequest &request, const QString &userId, const QString &publicName)
{
    // The id is one path segment of at least one character, so "/api/test_variants/a/b" does not
    // match, and a captured id is never empty.
    static const QRegularExpression variantPath(u"^/api/test_variants/([^/]+)$"_s);
    if (request.path == "/api/selections"_L1 || request.path == "/api/test_variants"_L1) {
        // The only request to these two paths that may carry a body, so it is handled before the
        // checks for a plain GET.
        if (request.method == "POST" && request.path == "/api/test_variants"_L1)
            return saveTestVariant(request, {}, userId, publicName);
        if (request.method != "GET")
            return violation(u"unexpected request"_s);
        if (!request.body.isEmpty())
            return violation(u"a body"_s);
        if (request.path == "/api/selections"_L1)
            return Reply { 200, jsonBody({ { "selections"_L1, m_selections } }), {} };
        return Reply { 200, jsonBody({ { "test_variants"_L1, testVariantsOf(userId) } }), {} };
    }
    const QRegularExpressionMatch match = variantPath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    if (request.method == "PUT")
        return saveTestVariant(request, match.captured(1), userId, publicName);
    if (request.method == "DELETE")
        return deleteTestVariant(request, match.captured(1), userId);
    return violation(u"unexpected request"_s);
}

// Serves both creation, with an empty testVariantId, and replacement, with the id from the path.
// The form of the body is checked first, then that the test is offered, and only for a replacement
// that the variant exists and belongs to the user. Nothing is stored until all the checks have
// passed.
Catalogue::Reply Catalogue::saveTestVariant(
    const RecordedRequest &request, const QString &testVariantId, const QString &userId, const QString &publicName)
{
    const QJsonObject body = request.json();
    // Comparing the whole key list refuses extra keys as well as a missing one.
    if (body.keys() != QStringList { u"test_variant"_s })
        return violation(u"no test_variant object alone"_s);
    const QJsonValue value = body.value("test_variant"_L1);
    if (const QString problem = variantProblem(value); !problem.isEmpty())
        return violation(problem);
    QJsonObject variant = value.toObject();
    // For a creation testVariantId is empty, so this one comparison demands an empty id there and
    // the path's id in a replacement.
    if (variant.value("id"_L1).toString() != testVariantId)
        return violation(testVariantId.isEmpty() ? u"a new variant with an id"_s : u"the id of another variant"_s);
    const QString testId = variant.value("test_id"_L1).toString();
    // The selections are the same for every account, so the user plays no part in this check.
    if (!offersTest(testId))
        return { 422, errorBody(u"test_not_found"_s, u"This test is not offered to you"_s), {} };

    if (testVariantId.isEmpty()) {
        // A copy arrives without selections: it belongs to those that offer its test.
        if (variant.value("selection_ids"_L1).toArray().isEmpty()) {
            // Collects each selection that lists the test, in catalogue order. With the demo data,
            // a verbal test gets both the pilot and the verbal selection, and any other offered
            // test the pilot one alone.
            QJsonArray selectionIds;
            for (const QJsonValue &selection : std::as_const(m_selections)) {
                const QJsonArray tests = selection.toObject().value("tests"_L1).toArray();
                if (std::any_of(tests.begin(), tests.end(),
                        [&testId](const QJsonValue &test) { return test.toObject().value("id"_L1) == testId; }))
                    selectionIds.append(selection.toObject().value("id"_L1));
            }
            variant.insert("selection_ids"_L1, selectionIds);
        }
        // Without an id, addTestVariant creates one; the reply then reads the stored variant back,
        // so the client receives the new id and the owner.
        variant.remove("id"_L1);
        const QString id = addTestVariant(variant, userId, publicName);
        return { 201, jsonBody({ { "test_variant"_L1, testVariant(id) } }), {} };
    }

    Variant *stored = findVariant(testVariantId);
    if (!stored)
        return { 404, errorBody(u"test_variant_not_found"_s, u"This test variant does not exist"_s), {} };
    // The empty owner is tested by itself so that a server's variant stays refused even if userId
    // were empty too.
    if (stored->ownerUserId.isEmpty() || stored->ownerUserId != userId)
        return { 403, errorBody(u"forbidden"_s, u"This test variant is not yours"_s), {} };
    // The owner comes from the stored variant, whatever "user" the request sent. The rest is
    // replaced, not merged: an entry that the request leaves out is gone afterwards.
    variant.insert("user"_L1, stored->json.value("user"_L1));
    stored->json = variant;
    return { 200, jsonBody({ { "test_variant"_L1, variant } }), {} };
}

// Makes the same existence and ownership checks as a replacement, in the same order: 404 for an
// unknown id, 403 for a variant of the server or of another user.
Catalogue::Reply Catalogue::deleteTestVariant(
    const RecordedRequest &request, const QString &testVariantId, const QString &userId)
{
    if (!request.body.isEmpty())
        return violation(u"a body"_s);
    Variant *stored = findVariant(testVariantId);
    if (!stored)
        return { 404, errorBody(u"test_variant_not_found"_s, u"This test variant does not exist"_s), {} };
    if (stored->ownerUserId.isEmpty() || stored->ownerUserId != userId)
        return { 403, errorBody(u"forbidden"_s, u"This test variant is not yours"_s), {} };
    // Compares addresses rather than ids, so just the variant that was checked goes, even if
    // another has the same id. The pointer must not be used after this.
    m_variants.removeIf([stored](const Variant &variant) { return &variant == stored; });
    return { 200, jsonBody({ { "test_variant"_L1, QJsonObject { { "id"_L1, testVariantId } } } }), {} };
}

// The pointer leads into m_variants and is good only until the list is next changed. Null means
// that no variant has the id.
Catalogue::Variant *Catalogue::findVariant(const QString &testVariantId)
{
    for (Variant &variant : m_variants) {
        if (variant.json.value("id"_L1).toString() == testVariantId)
            return &variant;
    }
    return nullptr;
}

// Looks through all the selections, since a test may be listed in several; one listing is enough.
bool Catalogue::offersTest(const QString &testId) const
{
    for (const QJsonValue &selection : m_selections) {
        const QJsonArray tests = selection.toObject().value("tests"_L1).toArray();
        for (const QJsonValue &test : tests) {
            if (test.toObject().value("id"_L1).toString() == testId)
                return true;
        }
    }
    return false;
}

} // namespace DevServer
