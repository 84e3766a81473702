/*
 * Holds an editable variant of a test: it reads and writes the JSON, tracks unsaved changes, and
 * gives test kinds typed access to parameter values. Changes go through setters that store first
 * and then signal; the constructor wires those signals, and those of the parameters, to the dirty
 * flag. The allotted time is either the stored one or one that the test's kind derives, asked for
 * through the installed Lookups on each read. The list helpers convert between QVariant lists and
 * the bracketed texts, "[1; 2]" for example, in which values are stored.
 */
#include "models/test_variant.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QQmlEngine>
#include <QRegularExpression>

#include "models/json_functions.h"
#include "models/lookups.h"
#include "models/read_only_list.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_parameter.h"
#include "models/test_variant_parameter.h"
#include "models/text_map_functions.h"
#include "models/user.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

// A whole number held by the value: an integer, a boolean, a finite double in the 64-bit range (rounded),
// or a decimal text; none for anything else, in place of the wrapped or undefined result that the
// standard conversion gives for huge or non-finite doubles.
std::optional<qint64> integerOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        // This is 2^63, which a double holds exactly, while the largest qint64, one less, would
        // round up to it. So the upper bound itself is refused and the lower one, -2^63, is taken.
        constexpr double limit = 9223372036854775808.0;
        const double number = value.toDouble();
        if (!std::isfinite(number) || number < -limit || number >= limit)
            return std::nullopt;
    }
    // For a type without a conversion, such as a list, ok ends up false and the result is none.
    bool ok = false;
    const qint64 integer = value.toLongLong(&ok);
    return ok ? std::optional(integer) : std::nullopt;
}

// The limits are compared in 64 bits, before the cast can wrap: as quint32, 4294967295 passes
// while 4294967296 and -1 give none. Integer must be a type whose whole range fits in qint64. An
// empty value stays empty.
template <typename Integer> std::optional<Integer> narrowed(std::optional<qint64> value)
{
    if (!value || *value < qint64(std::numeric_limits<Integer>::min())
        || *value > qint64(std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(*value);
}

// An item of a pair or list text: base 10, white space around it ignored.
std::optional<quint32> unsignedItem(const QString &text)
{
    bool ok = false;
    // Parsed in 64 bits and then limited, so 4294967296 is refused rather than cut to 0.
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<qint32> signedItem(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? narrowed<qint32>(value) : std::nullopt;
}

// The text between the first "[" and the last "]", so inner brackets survive: "[1; 2]" gives "1;
// 2" and "[[1]; [2]]" gives "[1]; [2]". An opening bracket may be missing, a closing one may not.
// Two characters or fewer, "[]" among them, give empty text.
QString stripBrackets(const QString &text)
{
    if (text.size() <= 2)
        return {};
    const qsizetype open = text.indexOf(u'[');
    const qsizetype start = open < 0 ? 0 : open + 1;
    const qsizetype end = text.lastIndexOf(u']');
    // Without a "]" the end is -1; sliced() must not be given a negative length.
    if (end < start)
        return {};
    return text.sliced(start, end - start);
}

// Every item as a signed 32-bit integer, 0 for one that is not; the caller reports those.
QVariantList integersOf(const QStringList &items, bool *allRead)
{
    QVariantList integers;
    integers.reserve(items.size());
    for (const QString &item : items) {
        const std::optional<qint32> integer = signedItem(item);
        // Only ever cleared, not set, so one flag can serve several lists. The caller has to start
        // it as true.
        if (!integer)
            *allRead = false;
        integers.append(integer.value_or(0));
    }
    return integers;
}

// "[a; b]", the trailing "; " of the last item removed.
QString joined(const QVariantList &items)
{
    QString text = u"["_s;
    for (const QVariant &item : items)
        text += item.toString() + QLatin1String("; ");
    // With no items the text is just "[", nothing is cut and the result is "[]". For 1 and 2 it is
    // "[1; 2; " before the cut and "[1; 2]" at the end.
    if (text.endsWith(QLatin1String("; ")))
        text.chop(2);
    return text + u']';
}

// Plain strings print as such, where a QVariant would print with its type around it.
QMap<QString, QString> textsForDebug(const QVariantMap &texts)
{
    QMap<QString, QString> result;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        result.insert(it.key(), it.value().toString());
    return result;
}

} // namespace

// Nothing is connected while the fields are read, so a variant fresh from JSON is not marked dirty
// by its own loading.
TestVariant::TestVariant(QObject *parent, const QJsonObject &json)
    : QObject(parent)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_testId(json.value(QLatin1String("test_id")).toString())
    // Whole, even beyond 32 bits: a time that an instance cannot take must reach it as it is, to be
    // refused there, rather than cut or read as none.
    , m_allottedTimeMs(json.value(QLatin1String("allotted_time_ms")).toInteger())
    , m_questionsMaximum(static_cast<quint32>(json.value(QLatin1String("questions_maximum")).toInt()))
    , m_names(textsFromJson(json.value(QLatin1String("names"))))
    , m_briefings(textsFromJson(json.value(QLatin1String("briefings"))))
    , m_detailedInstructions(textsFromJson(json.value(QLatin1String("detailed_instructions"))))
    , m_scrapPaperAllowed(json.value(QLatin1String("scrap_paper_allowed")).toBool())
{
    if (const QJsonValue selectionIds = json.value(QLatin1String("selection_ids")); selectionIds.isArray())
        m_selectionIds = selectionIds.toVariant().toStringList();
    // An absent or null user creates no User: an object made from nothing would pass for an owner
    // in editable() and toJson().
    if (const QJsonValue user = json.value(QLatin1String("user")); !user.isUndefined() && !user.isNull())
        m_user = new User(this, user.toObject());

    const auto markDirty = [this] { setDirty(true); };
    const QJsonArray parameters = json.value(QLatin1String("test_variant_parameters")).toArray();
    for (const QJsonValue &element : parameters) {
        auto *parameter = new TestVariantParameter(this, element.toObject());
        m_parameters.append(parameter);
        connect(parameter, &TestVariantParameter::valueChanged, this, markDirty);
    }
    // After the dirty marks: a listener of the new time already sees the variant dirty.
    for (const TestVariantParameter *parameter : std::as_const(m_parameters)) {
        // A derived duration may depend on the parameters, so a changed value announces the time
        // anew, whether or not it differs. Without a derived duration the stored time stands and
        // nothing is emitted.
        connect(parameter, &TestVariantParameter::valueChanged, this, [this] {
            if (const std::optional<qint64> duration = derivedDuration())
                emit allottedTimeMsChanged(*duration);
        });
    }
    // Connected in the constructor, ahead of outside listeners, so a directly connected one finds
    // the flag already set. Changes of the id or the user are not wired and leave the flag as it
    // is.
    connect(this, &TestVariant::namesChanged, this, markDirty);
    connect(this, &TestVariant::allottedTimeMsChanged, this, markDirty);
    connect(this, &TestVariant::questionsMaximumChanged, this, markDirty);
}

// Only test_id is required: a variant without an id is valid and counts as a copy.
QString TestVariant::jsonDefect(const QJsonValue &json)
{
    if (QString defect = objectDefect(json,
            { { "id"_L1, QJsonValue::String }, { "test_id"_L1, QJsonValue::String, true },
                { "allotted_time_ms"_L1, QJsonValue::Double }, { "questions_maximum"_L1, QJsonValue::Double },
                { "names"_L1, QJsonValue::Object }, { "briefings"_L1, QJsonValue::Object },
                { "detailed_instructions"_L1, QJsonValue::Object }, { "scrap_paper_allowed"_L1, QJsonValue::Bool },
                { "selection_ids"_L1, QJsonValue::Array }, { "user"_L1, QJsonValue::Object },
                { "test_variant_parameters"_L1, QJsonValue::Array } });
        !defect.isEmpty())
        return defect;
    const QJsonObject object = json.toObject();
    // Runs only for a user that is an object; the prefix tells its defects from those of the
    // variant.
    if (const QJsonValue user = object.value("user"_L1); user.isObject()) {
        if (QString defect = User::jsonDefect(user); !defect.isEmpty())
            return "user: "_L1 + defect;
    }
    // A value is any JSON value, read as text.
    return elementsDefect(object, "test_variant_parameters"_L1, [](const QJsonValue &parameter) {
        return objectDefect(parameter, { { "test_parameter_id"_L1, QJsonValue::String, true } });
    });
}

// Serves makeCopy() as well, so a field left out here would be missing from copies too.
QJsonObject TestVariant::toJson() const
{
    QJsonArray parameters;
    for (const TestVariantParameter *parameter : m_parameters) {
        parameters.append(QJsonObject {
            { u"test_parameter_id"_s, parameter->testParameterId() },
            { u"test_variant_id"_s, m_id },
            // Numbers and booleans as "5", "2.5", "true"; lists, maps and null have no text form.
            { u"value"_s, parameter->value().toString() },
        });
    }
    // The time written is the effective one. Where the kind derives a duration, that number
    // becomes the stored time of whoever reads this JSON, and counts there if no duration can be
    // derived.
    QJsonObject json {
        { u"id"_s, m_id },
        { u"test_id"_s, m_testId },
        { u"selection_ids"_s, QJsonArray::fromStringList(m_selectionIds) },
        // As it is: an offline copy keeps a time that an instance refuses as refused.
        { u"allotted_time_ms"_s, effectiveAllottedTimeMs() },
        // -1 read as 4294967295 goes back as -1.
        { u"questions_maximum"_s, static_cast<qint32>(m_questionsMaximum) },
        { u"names"_s, textsToJson(m_names) },
        { u"briefings"_s, textsToJson(m_briefings) },
        { u"detailed_instructions"_s, textsToJson(m_detailedInstructions) },
        { u"scrap_paper_allowed"_s, m_scrapPaperAllowed },
        { u"test_variant_parameters"_s, parameters },
    };
    // Without an owner the key is left out altogether, which the constructor reads as no user.
    if (m_user) {
        json.insert(u"user"_s, QJsonObject { { u"id"_s, m_user->id() }, { u"public_name"_s, m_user->publicName() } });
    }
    return json;
}

QString TestVariant::id() const
{
    return m_id;
}

// Giving a copy a non-empty id ends its being a copy, see isCopy().
void TestVariant::setId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged(m_id);
}

QString TestVariant::testId() const
{
    return m_testId;
}

// Null when no Lookups is installed or the catalogue has no such test. Look it up again for each
// use and do not keep the pointer.
Test *TestVariant::test() const
{
    const Lookups *lookups = Lookups::installed();
    return lookups ? lookups->findTestById(m_testId) : nullptr;
}

QStringList TestVariant::selectionIds() const
{
    return m_selectionIds;
}

User *TestVariant::user() const
{
    return m_user;
}

// A derived duration wins over the stored time, which stays untouched and counts again once none
// is derived.
qint64 TestVariant::effectiveAllottedTimeMs() const
{
    return derivedDuration().value_or(m_allottedTimeMs);
}

void TestVariant::setAllottedTimeMs(qint64 allottedTimeMs)
{
    // While the duration is derived, a new time is dropped without a signal, as it would have no
    // visible effect.
    if (durationDerived() || allottedTimeMs == m_allottedTimeMs)
        return;
    m_allottedTimeMs = allottedTimeMs;
    emit allottedTimeMsChanged(m_allottedTimeMs);
}

bool TestVariant::durationDerived() const
{
    return derivedDuration().has_value();
}

quint32 TestVariant::questionsMaximum() const
{
    return m_questionsMaximum;
}

void TestVariant::setQuestionsMaximum(quint32 questionsMaximum)
{
    if (questionsMaximum == m_questionsMaximum)
        return;
    // Stored before the signals, so that a duration derived from the number of questions is worked
    // out from the new one.
    m_questionsMaximum = questionsMaximum;
    emit questionsMaximumChanged(m_questionsMaximum);
    // A derived duration may depend on the number of questions.
    if (const std::optional<qint64> duration = derivedDuration())
        emit allottedTimeMsChanged(*duration);
}

QVariantMap TestVariant::names() const
{
    return m_names;
}

void TestVariant::setNames(const QVariantMap &names)
{
    if (names == m_names)
        return;
    m_names = names;
    emit namesChanged();
}

QVariantMap TestVariant::briefings() const
{
    return m_briefings;
}

QVariantMap TestVariant::detailedInstructions() const
{
    return m_detailedInstructions;
}

bool TestVariant::scrapPaperAllowed() const
{
    return m_scrapPaperAllowed;
}

// Gives "Memory (Short)" for a variant "Short" of a test "Memory". A variant whose name equals the
// translated "Default variant" shows the test's name alone, so the match depends on the language
// in use.
QString TestVariant::title() const
{
    const Test *test = this->test();
    QString title = test ? localizedText(test->names()) : QString();
    const QString name = localizedText(m_names);
    if (!name.isEmpty() && name != QCoreApplication::translate("QObject", "Default variant"))
        title += QLatin1String(" (") + name + u')';
    return title;
}

const QList<TestVariantParameter *> &TestVariant::parameters() const
{
    return m_parameters;
}

bool TestVariant::isCopy() const
{
    return m_id.isEmpty();
}

bool TestVariant::dirty() const
{
    return m_dirty;
}

void TestVariant::setDirty(bool isDirty)
{
    // Repeated edits therefore emit dirtyChanged once, until the flag is reset.
    if (isDirty == m_dirty)
        return;
    m_dirty = isDirty;
    emit dirtyChanged(m_dirty);
}

// The owner read from JSON is a separate object from the signed-in user, so ids are compared, not
// pointers. Without an owner, or with nobody signed in, the variant cannot be edited.
bool TestVariant::editable() const
{
    const Lookups *lookups = Lookups::installed();
    const User *signedIn = lookups ? lookups->signedInUser() : nullptr;
    return m_user && signedIn && m_user->id() == signedIn->id();
}

// An invalid QVariant stands for a missing parameter; findParameter() has then already logged it.
QVariant TestVariant::parameterValue(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    return parameter ? parameter->value() : QVariant();
}

bool TestVariant::boolParameter(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    if (!parameter)
        return false;
    const QVariant value = parameter->value();
    const int type = value.typeId();
    // Text is left to QVariant::toBool(): "false" and "0" give false, other words such as "no"
    // give true, and no warning is logged. A list or a map ends in the warning below.
    if (type == QMetaType::Bool || type == QMetaType::QString || integerOf(value))
        return value.toBool();
    qCWarning(lc()) << "The parameter" << name << "of the" << this << "is not a boolean:" << value;
    return false;
}

// 0 stands for a missing or unreadable value as well as a real 0; only the log tells them apart.
quint32 TestVariant::intParameter(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    if (!parameter)
        return 0;
    // A negative number would wrap into a huge count.
    if (const std::optional<quint32> integer = narrowed<quint32>(integerOf(parameter->value())))
        return *integer;
    qCWarning(lc()) << "The parameter" << name << "of the" << this
                    << "is not an unsigned 32-bit integer:" << parameter->value();
    return 0;
}

// Takes the full signed range, so negative numbers pass here, unlike in intParameter().
qint64 TestVariant::longParameter(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    if (!parameter)
        return 0;
    if (const std::optional<qint64> integer = integerOf(parameter->value()))
        return *integer;
    qCWarning(lc()) << "The parameter" << name << "of the" << this << "is not a 64-bit integer:" << parameter->value();
    return 0;
}

std::pair<QString, QString> TestVariant::parameterStringPair(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    return parameter ? splitPair(name, parameter->value().toString()) : std::pair<QString, QString>();
}

std::pair<quint32, quint32> TestVariant::parameterUIntPair(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    if (!parameter)
        return {};
    // Each half is read on its own: "3;x" gives 3 and 0 with a warning, not a pair of zeros. A
    // text that is no pair arrives with its first part in both halves.
    const auto [firstText, secondText] = splitPair(name, parameter->value().toString());
    const std::optional<quint32> first = unsignedItem(firstText);
    const std::optional<quint32> second = unsignedItem(secondText);
    if (!first || !second) {
        qCWarning(lc()) << "The parameter" << name << "of the" << this
                        << "is not a pair of unsigned 32-bit integers:" << firstText << secondText;
    }
    return { first.value_or(0), second.value_or(0) };
}

// Works as parameterUIntPair() does, but keeps signs: "-5; 5" gives -5 and 5, as the blank after
// the separator is ignored.
std::pair<qint32, qint32> TestVariant::parameterIntPair(QLatin1String name) const
{
    const TestVariantParameter *parameter = findParameter(name);
    if (!parameter)
        return {};
    const auto [firstText, secondText] = splitPair(name, parameter->value().toString());
    const std::optional<qint32> first = signedItem(firstText);
    const std::optional<qint32> second = signedItem(secondText);
    if (!first || !second) {
        qCWarning(lc()) << "The parameter" << name << "of the" << this
                        << "is not a pair of 32-bit integers:" << firstText << secondText;
    }
    return { first.value_or(0), second.value_or(0) };
}

// Items keep their blanks: "[1; 2]" gives "1" and " 2", which the number readers accept but a
// comparison of texts would not. Empty items are dropped, so "[1;;2]" has two.
QStringList TestVariant::splitStringIntoList(const QString &text)
{
    return stripBrackets(text).split(u';', Qt::SkipEmptyParts);
}

// For "[ [1; 2]; [3] ]" the outer brackets go first, then the text is cut only at the "; " between
// "]" and "[", and each part is split as a list of its own: "1", " 2" and "3". An inner "[]" stays
// as an empty list.
QList<QStringList> TestVariant::splitStringIntoLists(const QString &text)
{
    // A ";" between a "]" and a "[", with blanks around it.
    static const QRegularExpression separator(uR"((?<=\])\s*;\s*(?=\[))"_s);
    QList<QStringList> lists;
    const QStringList parts = stripBrackets(text).split(separator, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Blanks alone between the outer brackets, as the joiner writes no lists ("[  ]"), are no list.
        if (!part.trimmed().isEmpty())
            lists.append(splitStringIntoList(part));
    }
    return lists;
}

// False for null, and for a copy, whose selection ids makeCopy() clears.
bool TestVariant::belongsToSelection(Models::Selection *selection) const
{
    return selection && m_selectionIds.contains(selection->id());
}

// Copies by way of the JSON, so the copy gets parameter objects of its own, whose values have
// passed through text, and a derived duration becomes its stored time. It shares this variant's
// parent.
Models::TestVariant *TestVariant::makeCopy() const
{
    auto *copy = new TestVariant(parent(), toJson());
    copy->m_id.clear();
    // Both names are written even where the source has none in that language; names in further
    // languages stay as they were.
    copy->m_names.insert(u"en"_s, u"Copy of %1"_s.arg(m_names.value(u"en"_s).toString()));
    copy->m_names.insert(u"fr"_s, u"Copie de %1"_s.arg(m_names.value(u"fr"_s).toString()));
    copy->m_selectionIds.clear();
    const Lookups *lookups = Lookups::installed();
    User *signedIn = lookups ? lookups->signedInUser() : nullptr;
    if (signedIn || copy->m_user) {
        // The owner read from this variant's JSON is the copy's own object, of no more use.
        User *const copiedOwner = copy->m_user;
        // The new owner is set before the old one is deleted, so no listener of userChanged can
        // reach a freed object through user(). With nobody signed in, the copy ends up without an
        // owner.
        copy->setUser(signedIn);
        delete copiedOwner;
    }
    // Set by hand, as the direct writes to the members above emit no signal that would do it.
    copy->setDirty(true);
    // Returned to the scenes, which must not collect it: it has an owner, or is theirs to delete.
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}

// The object goes once control is back in the event loop, so a handler still running on this
// variant can finish.
void TestVariant::deleteLater()
{
    QObject::deleteLater();
}

// An unreadable item becomes 0 in its place and the list gets a single warning: "[1; x; 3]" gives
// 1, 0, 3.
QVariantList TestVariant::splitStringIntoListOfInt(const QString &arrayStringWithBrackets)
{
    bool allRead = true;
    const QVariantList integers = integersOf(splitStringIntoList(arrayStringWithBrackets), &allRead);
    if (!allRead)
        qCWarning(lc()) << "The list" << arrayStringWithBrackets << "has items that are not 32-bit integers";
    return integers;
}

QVariantList TestVariant::splitStringIntoListOfIntsList(const QString &arrayOfArrayStringWithBrackets)
{
    bool allRead = true;
    QVariantList lists;
    const QList<QStringList> itemLists = splitStringIntoLists(arrayOfArrayStringWithBrackets);
    // The explicit QVariant keeps each inner list as one element; appending the bare list would
    // flatten them into one.
    for (const QStringList &items : itemLists)
        lists.append(QVariant(integersOf(items, &allRead)));
    if (!allRead)
        qCWarning(lc()) << "The lists" << arrayOfArrayStringWithBrackets << "have items that are not 32-bit integers";
    return lists;
}

QString TestVariant::joinListOfIntIntoString(const QVariantList &variantList)
{
    return joined(variantList);
}

// The lists 1, 2 and 3 give "[ [1; 2]; [3] ]", which splitStringIntoListOfIntsList() reads back.
// The blanks inside the outer brackets belong to the format.
QString TestVariant::joinListOfIntsListIntoString(const QVariantList &variantListList)
{
    QString text = u"[ "_s;
    for (const QVariant &list : variantListList)
        text += joined(list.toList()) + QLatin1String("; ");
    if (text.endsWith(QLatin1String("; ")))
        text.chop(2);
    return text + QLatin1String(" ]");
}

// The kind is handed this variant itself, so the result follows its current values. Nothing is
// cached: each call looks the test up and derives again.
std::optional<qint64> TestVariant::derivedDuration() const
{
    const Lookups *lookups = Lookups::installed();
    const Test *test = lookups ? lookups->findTestById(m_testId) : nullptr;
    return test ? lookups->derivedDuration(*test, *this) : std::nullopt;
}

// Neither deletes the previous user nor takes over the new one; the caller sees to the old object,
// as makeCopy() does. Emits even when the user stays the same.
void TestVariant::setUser(User *user)
{
    m_user = user;
    emit userChanged(user);
}

// The variant's parameters refer to their definitions, and the name is found only there; a
// parameter without a definition is passed over. The first match wins, and each miss logs a
// warning, so asking for an optional parameter is not silent.
const TestVariantParameter *TestVariant::findParameter(QLatin1String name) const
{
    for (const TestVariantParameter *parameter : m_parameters) {
        if (const TestParameter *definition = parameter->parameter(); definition && definition->name() == name)
            return parameter;
    }
    qCWarning(lc()) << "The parameter" << name << "was not found for the" << this;
    return nullptr;
}

std::pair<QString, QString> TestVariant::splitPair(QLatin1String name, const QString &text) const
{
    // Empty parts are kept, so there is at least one part and at(0) is valid even for empty text.
    // Anything but two parts gives the first one twice: "5" becomes 5 and 5, "1;2;3" becomes 1 and
    // 1.
    const QStringList parts = text.split(u';');
    if (parts.size() == 2)
        return { parts.at(0), parts.at(1) };
    qCWarning(lc()) << "The parameter" << name << "is not a pair:" << text;
    return { parts.at(0), parts.at(0) };
}

QQmlListProperty<TestVariantParameter> TestVariant::parameterList()
{
    return readOnlyList(this, m_parameters);
}

QDebug operator<<(QDebug debug, const TestVariant *variant)
{
    // Puts the stream's spacing back on return, as nospace() below would otherwise affect what the
    // caller prints next.
    const QDebugStateSaver saver(debug);
    if (!variant)
        return debug << "nullptr";
    debug.nospace() << TestVariant::staticMetaObject.className() << '(' << static_cast<const void *>(variant)
                    << ", id = " << variant->id() << ", name = " << textsForDebug(variant->names()) << ')';
    return debug;
}

} // namespace Models
