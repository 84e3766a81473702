/*
 * Registers users for exams and tells them which test comes next. A take holds only the user and
 * the exam: nextTest works out the progress anew on each request, from the catalogue's selections
 * and variants and from the results in the instances' records. A client therefore posts a take
 * first, then asks for the next test after each one until the exam is over.
 */
#include "devserver/exam_takes.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>

#include "devserver/catalogue.h"
#include "devserver/instances.h"
#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;

namespace DevServer {

// Both objects are kept by reference, so they must outlive this one; later changes to them show in
// the next answer.
ExamTakes::ExamTakes(const Catalogue &catalogue, const Instances &instances)
    : m_catalogue(catalogue)
    , m_instances(instances)
{ }

QList<ExamTakes::Take> ExamTakes::takes() const
{
    return m_takes;
}

std::optional<ExamTakes::Reply> ExamTakes::answer(const RecordedRequest &request, const QString &userId)
{
    static const QRegularExpression takePath(u"^/api/exam_takes/([^/]+)$"_s);
    if (request.path == "/api/exam_takes"_L1) {
        if (request.method != "POST")
            return violation(u"unexpected request"_s);
        return create(request, userId);
    }
    const QRegularExpressionMatch match = takePath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    if (request.method != "GET")
        return violation(u"unexpected request"_s);
    if (!request.body.isEmpty())
        return violation(u"a body"_s);
    return nextTest(match.captured(1), userId);
}

ExamTakes::Reply ExamTakes::create(const RecordedRequest &request, const QString &userId)
{
    const QJsonObject body = request.json();
    const QJsonObject take = body.value("exam_take"_L1).toObject();
    // A missing or mistyped exam_take reads as an empty object, so its key list differs and the
    // request is refused here.
    if (body.keys() != QStringList { u"exam_take"_s } || take.keys() != QStringList { u"exam_id"_s }
        || !take.value("exam_id"_L1).isString())
        return violation(u"no exam_take object with its exam_id text alone"_s);
    const QString examId = take.value("exam_id"_L1).toString();
    if (selectionOfExam(examId).isEmpty())
        return { 404, errorBody(u"exam_not_found"_s, u"This exam does not exist"_s), {} };
    // Registering again keeps the take: a client that lost track of it registers once more.
    if (!isRegistered(userId, examId))
        m_takes.append({ userId, examId });
    return { 201, jsonBody({ { "exam_take"_L1, QJsonObject { { "exam_id"_L1, examId } } } }), {} };
}

ExamTakes::Reply ExamTakes::nextTest(const QString &examId, const QString &userId) const
{
    if (!isRegistered(userId, examId))
        return { 404, errorBody(u"exam_take_not_found"_s, u"You are not registered for this exam"_s), {} };
    const QJsonObject selection = selectionOfExam(examId);
    // The exam has no test list of its own: it runs the tests of the selection that holds it.
    const QJsonArray tests = selection.value("tests"_L1).toArray();
    const QJsonArray variants = m_catalogue.testVariantsOf(userId);
    // The tests of the exam with their variant: a test without a variant of the server's is not run.
    QList<QJsonObject> program;
    for (const QJsonValue &test : tests) {
        // The first match in the catalogue's order wins. A variant with a "user" entry is passed
        // over, so a user's own copy never replaces the server's in an exam.
        const auto variant = std::ranges::find_if(variants, [&](const QJsonValue &candidate) {
            return candidate["test_id"_L1] == test["id"_L1] && !candidate.toObject().contains("user"_L1)
                && candidate["selection_ids"_L1].toArray().contains(selection.value("id"_L1));
        });
        if (variant != variants.end())
            program.append({ { "test_id"_L1, test["id"_L1] }, { "test_variant_id"_L1, (*variant)["id"_L1] } });
    }
    const QList<Instances::Record> records = m_instances.records();
    for (qsizetype index = 0; index < program.size(); ++index) {
        const QJsonValue variantId = program.at(index).value("test_variant_id"_L1);
        // An instance counts only once it has a result and was taken for this exam: a test that
        // was started without any result is offered again, and practice outside the exam does not
        // count.
        const bool done = std::ranges::any_of(records, [&](const Instances::Record &record) {
            return record.userId == userId && record.resultCount > 0 && record.json["exam_id"_L1] == examId
                && record.json["test_variant_id"_L1] == variantId;
        });
        if (done)
            continue;
        QJsonObject next = program.at(index);
        next.insert("exam_id"_L1, examId);
        // The number is the place in the whole program, not among the tests left: with the first
        // of three done, the reply says test 2 of 3.
        next.insert("test_number"_L1, index + 1);
        next.insert("test_count"_L1, program.size());
        return { 200, jsonBody({ { "exam_take"_L1, next } }), {} };
    }
    // Also reached when the program is empty, for instance when none of the tests has a variant of
    // the server.
    return { 400, errorBody(u"exam_take_over"_s, u"You have taken every test of this exam"_s), {} };
}

bool ExamTakes::isRegistered(const QString &userId, const QString &examId) const
{
    return std::ranges::any_of(
        m_takes, [&](const Take &take) { return take.userId == userId && take.examId == examId; });
}

// Returns the first selection that lists the exam. The empty object stands for an unknown exam,
// which create turns into a 404.
QJsonObject ExamTakes::selectionOfExam(const QString &examId) const
{
    const QJsonArray selections = m_catalogue.selections();
    for (const QJsonValue &selection : selections) {
        const QJsonArray exams = selection["exams"_L1].toArray();
        if (std::ranges::any_of(exams, [&examId](const QJsonValue &exam) { return exam["id"_L1] == examId; }))
            return selection.toObject();
    }
    return {};
}

} // namespace DevServer
