// The JSON readers of the models, fed a reply body as the services receive one. Each envelope that a
// service reads from a reply ("selections", "test_variants", "polls", "instances", "instance", "training",
// "session") goes to the models it holds through the checks that the services make first, and an
// "exam_take" through its check alone; a body that is an array is read as the offline copies are, as
// selections and as test variants. The selections are the catalogue that the variants and exams look up,
// the session's user the signed-in one. Every model is then read as the scenes read it (its properties),
// written as the services write it, and each variant copied as the editor copies one.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QObject>

#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/object_properties.h"
#include "models/exam_take.h"
#include "models/instance.h"
#include "models/json_functions.h"
#include "models/poll.h"
#include "models/selection.h"
#include "models/test_variant.h"
#include "models/training.h"
#include "models/user.h"
#include "support/fake_model_lookups.h"

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lc, "ModelJsonFuzzer")

// The elements that the services would take, checked as they check them.
QJsonArray envelopeArray(const QJsonDocument &document, QLatin1StringView key, QString (*defect)(const QJsonValue &))
{
    if (document.isArray())
        return Models::readableElements(document.array(), defect, lc());
    return Models::readableReplyList(document, key, defect, lc()).elements;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QJsonObject body = document.object();

    TestSupport::FakeModelLookups lookups(envelopeArray(document, "selections"_L1, &Models::Selection::jsonDefect));
    // Destroyed before the catalogue, as the services go before the selection fetcher.
    const auto owner = std::make_unique<QObject>();
    const QJsonValue sessionUser = body.value("session"_L1).toObject().value("user"_L1);
    // A user that the sign-in refuses is still read here: the exams and variants read theirs unchecked.
    Models::User::jsonDefect(sessionUser);
    auto *user = new Models::User(owner.get(), sessionUser.toObject());
    lookups.setSignedInUser(user);
    QList<Models::TestVariant *> variants;
    for (const QJsonValue &element : envelopeArray(document, "test_variants"_L1, &Models::TestVariant::jsonDefect))
        variants.append(new Models::TestVariant(owner.get(), element.toObject()));
    lookups.setTestVariants(variants);
    for (const QJsonValue &element :
        Models::readableReplyList(document, "polls"_L1, &Models::Poll::jsonDefect, lc()).elements)
        (new Models::Poll(element.toObject()))->setParent(owner.get());
    QList<Models::Instance *> instances;
    for (const QJsonValue &element :
        Models::readableReplyList(document, "instances"_L1, &Models::Instance::jsonDefect, lc()).elements)
        instances.append(new Models::Instance(element.toObject(), owner.get()));
    if (const QJsonValue instance = body.value("instance"_L1); Models::Instance::jsonDefect(instance).isEmpty())
        instances.append(new Models::Instance(instance.toObject(), owner.get()));
    // Its steps go through their own check, in the constructor.
    if (const QJsonValue training = body.value("training"_L1); Models::Training::jsonDefect(training).isEmpty())
        (new Models::Training(training.toObject()))->setParent(owner.get());
    Models::ExamTake::jsonDefect(body.value("exam_take"_L1));

    for (std::size_t i = 0; i < lookups.selectionCount(); ++i) {
        Fuzz::readProperties(lookups.selection(i));
        lookups.selection(i)->toJson();
    }
    Fuzz::readProperties(owner.get());
    for (const Models::TestVariant *variant : std::as_const(variants)) {
        variant->toJson();
        delete variant->makeCopy();
    }
    for (const Models::Instance *instance : std::as_const(instances))
        instance->toJson();
    return 0;
}
