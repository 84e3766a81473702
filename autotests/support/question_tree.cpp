/*
 * Turns a tree of generated questions into text that is the same on each run, and hashes that
 * text. The walk visits a node before its children and hands each one with its depth to a visitor;
 * the description is one such visitor, writing an indented line per node from the dynamic class
 * and the meta-object's properties. Property values pass through a recursive formatter that fixes
 * number precision, key order and quoting. Linked objects that the walk cannot reach are written
 * inline, down to a fixed depth. The fingerprints hash exactly this text, so a change in its
 * format changes them all.
 */
#include "support/question_tree.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include <QColor>
#include <QCryptographicHash>
#include <QDebug>
#include <QImage>
#include <QMetaProperty>
#include <QPixmap>
#include <QQmlListReference>
#include <QSequentialIterable>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "core/base/visualizable.h"
#include "core/instance.h"
#include "core/questions/alternating_property_sequences_item_base.h"
#include "core/questions/alternating_property_sequences_question_base.h"
#include "core/questions/composite_question.h"
#include "core/questions/question.h"
#include "core/statements/matrix_statement.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// The dynamic class: wrappers without a meta-object of their own would report their base's name.
QString className(const Core::Base::Visualizable &node)
{
    const char *mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free and not
    // with delete. When the status is not 0 the mangled name is used as it is.
    const std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 ? demangled.get() : mangled);
}

// Escapes quotes, backslashes and line feeds, so that a text cannot end early or break the one
// line that its node has. The three characters a, line feed, b come out as "a\nb", with a
// backslash and an n.
QString quoted(const QString &text)
{
    QString result = u"\""_s;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            result += u'\\';
        if (c == u'\n')
            result += u"\\n"_s;
        else
            result += c;
    }
    return result + u'"';
}

QString variantText(const QVariant &value);

// Writes the entries in the order of the keys given, so the caller has to sort them. The values
// come through a function because maps and hashes share this code.
QString mapText(const QStringList &sortedKeys, const std::function<QVariant(const QString &)> &valueOf)
{
    QStringList entries;
    for (const QString &key : sortedKeys)
        entries.append(quoted(key) + u':' + variantText(valueOf(key)));
    return u'{' + entries.join(u',') + u'}';
}

// Formats by type and calls itself for the values inside maps, hashes and lists. An invalid value
// becomes null, without quotes, and so differs from the quoted text "null".
QString variantText(const QVariant &value)
{
    if (!value.isValid())
        return u"null"_s;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits tell any two different doubles apart; 0.1 is written as
        // 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QUrl:
        return quoted(value.toUrl().toString());
    case QMetaType::QColor:
        return value.value<QColor>().name(QColor::HexArgb);
    case QMetaType::QPixmap: {
        // Its debug text holds a cache key that changes from run to run; its pixels do not.
        const QImage image = value.value<QPixmap>().toImage();
        return u"pixmap %1x%2 "_s.arg(image.width()).arg(image.height())
            + QString::fromLatin1(QCryptographicHash::hash(
                QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256)
                                      .toHex());
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        // A QMap hands out its keys in ascending order already, so no sorting is needed here.
        return mapText(map.keys(), [&map](const QString &key) { return map.value(key); });
    }
    case QMetaType::QVariantHash: {
        // Hash order changes with the process's hash seed.
        const QVariantHash hash = value.toHash();
        QStringList keys = hash.keys();
        std::sort(keys.begin(), keys.end());
        return mapText(keys, [&hash](const QString &key) { return hash.value(key); });
    }
    default:
        break;
    }
    // Lists of any registered element type are written item by item, a string list as ["a","b"]. A
    // byte array is kept out, so it is written as one text by the conversion below.
    if (value.canView<QSequentialIterable>() && value.metaType().id() != QMetaType::QByteArray) {
        QStringList items;
        for (const QVariant &item : value.value<QSequentialIterable>())
            items.append(variantText(item));
        return u'[' + items.join(u',') + u']';
    }
    // Integers and other types that convert to a string end here, without quotes. Only what has no
    // such conversion falls through to its debug output.
    if (value.canConvert<QString>())
        return value.toString();
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// Catches every pointer and every QML list, whether it leads to nodes or not; linkedText then
// decides which of them are written.
bool isLinkToNodes(const QMetaProperty &property)
{
    const QMetaType type = property.metaType();
    return type.flags().testFlag(QMetaType::PointerToQObject) || type.flags().testFlag(QMetaType::IsPointer)
        || QByteArray(type.name()).startsWith("QQmlListProperty<");
}

// The cells of a chain grid, which are no nodes: each one's element and whether it is checked, "-" for an
// empty cell.
QString cellsText(const Core::Base::Visualizable &node)
{
    auto *grid = dynamic_cast<const Core::Questions::AlternatingPropertySequencesQuestionBase *>(&node);
    if (!grid)
        return {};
    // Reading a QML list takes a non-const list object, hence the cast; the loop only counts and
    // reads. Count and at are function pointers that expect the list itself as their argument.
    QQmlListProperty<QObject> items
        = const_cast<Core::Questions::AlternatingPropertySequencesQuestionBase *>(grid)->items();
    QStringList cells;
    for (qsizetype i = 0; i < items.count(&items); ++i) {
        const auto *cell
            = static_cast<const Core::Questions::AlternatingPropertySequencesItemBase *>(items.at(&items, i));
        // A checked cell gets a star after its element: a checked A, an empty cell and an
        // unchecked B give cells=["A"*,-,"B"].
        cells.append(cell ? quoted(cell->element()) + (cell->checked() ? u"*"_s : QString()) : u"-"_s);
    }
    return u" cells=["_s + cells.join(u',') + u']';
}

QString objectText(const QObject *object, int depth);

// A link to objects that are no nodes (a board of a question, its cells), which the walk does not
// reach: their properties, a few levels deep. Links to nodes are the nodes below.
QString linkedText(const QObject &owner, const QMetaProperty &property, int depth)
{
    // Bounds the recursion, which would not end where two objects link to each other. A node is at
    // depth 0, so objects up to three links away are written, and the links of the third are left
    // out.
    if (depth >= 3)
        return {};
    if (QByteArray(property.metaType().name()).startsWith("QQmlListProperty<")) {
        const QQmlListReference list(const_cast<QObject *>(&owner), property.name());
        QStringList items;
        for (qsizetype i = 0; i < list.count(); ++i) {
            // One node among the items drops the whole list, not just that item. An empty list
            // still gives [], which is not an empty text, so the property stays in the
            // description.
            if (qobject_cast<const Core::Base::Visualizable *>(list.at(i)))
                return {};
            items.append(objectText(list.at(i), depth + 1));
        }
        return u'[' + items.join(u',') + u']';
    }
    // Pointers to anything but a QObject have no properties to read, and their address would
    // differ between runs.
    if (!property.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return {};
    const auto *object = property.read(&owner).value<QObject *>();
    // A null pointer fails the cast and is written as null, even where the property's type is a
    // node.
    return qobject_cast<const Core::Base::Visualizable *>(object) ? QString() : objectText(object, depth + 1);
}

QString propertyTexts(const QObject &object, int depth)
{
    const QMetaObject *metaObject = object.metaObject();
    QStringList parts;
    // Starts behind the properties of QObject itself, so objectName does not count. The rest
    // follow in the order of their declaration, base classes first.
    for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        const QByteArray name = property.name();
        // The running clocks would change the text from one run to the next.
        if (name == "elapsedTime" || name == "remainingTime")
            continue;
        if (isLinkToNodes(property)) {
            const QString linked = linkedText(object, property, depth);
            if (!linked.isEmpty())
                parts.append(QString::fromLatin1(name) + u'=' + linked);
            continue;
        }
        const QVariant value = property.read(&object);
        QString text;
        // Enumerators are written by name, and flags as names joined by a bar. A value without a
        // name falls back to its number, so it still shows in the text.
        if (property.isEnumType()) {
            const QMetaEnum enumerator = property.enumerator();
            const int raw = value.toInt();
            text = QString::fromLatin1(
                enumerator.isFlag() ? enumerator.valueToKeys(raw) : QByteArray(enumerator.valueToKey(raw)));
            if (text.isEmpty())
                text = QString::number(raw);
        } else {
            text = variantText(value);
        }
        parts.append(QString::fromLatin1(name) + u'=' + text);
    }
    return parts.join(u' ');
}

QString objectText(const QObject *object, int depth)
{
    return object ? u'{' + propertyTexts(*object, depth) + u'}' : u"null"_s;
}

QString propertiesText(const Core::Base::Visualizable &node)
{
    return propertyTexts(node, 0) + cellsText(node);
}

// Visits the node first, null included, and then goes down. Visitors therefore have to expect
// null, which comes from an empty grid position or from a null root.
void walkNode(Core::Base::Visualizable *node, int depth, const QuestionTree::Visitor &visit)
{
    visit(node, depth);
    if (!node)
        return;
    // A grid keeps its empty positions as null cells, which the object tree cannot show.
    if (const auto *matrix = qobject_cast<const Core::Statements::MatrixStatement *>(node)) {
        for (Core::Statements::Statement *cell : matrix->statements())
            walkNode(cell, depth + 1, visit);
        // The cells have been walked already; going on to the object children could visit them a
        // second time.
        return;
    }
    for (QObject *child : node->children()) {
        if (auto *visualizable = qobject_cast<Core::Base::Visualizable *>(child))
            walkNode(visualizable, depth + 1, visit);
    }
}

} // namespace

// Follows the inner questions until one returns itself, which ends the chain. A null start, or a
// chain that runs into null, gives null.
Core::Questions::Question *QuestionTree::innermost(Core::Questions::Question *question)
{
    while (question) {
        Core::Questions::Question *inner = question->innerQuestion();
        if (inner == question)
            break;
        question = inner;
    }
    return question;
}

void QuestionTree::walk(Core::Base::Visualizable *root, const Visitor &visit)
{
    walkNode(root, 0, visit);
}

// Indents by two spaces for each level, so a node at depth 2 starts after four spaces. An empty
// position keeps a line of its own, which makes its place in the grid count in the fingerprint.
QString QuestionTree::describe(Core::Base::Visualizable *root)
{
    QString text;
    walk(root, [&text](Core::Base::Visualizable *node, int depth) {
        text += QString(2 * depth, u' ');
        if (node) {
            text += className(*node);
            const QString properties = propertiesText(*node);
            if (!properties.isEmpty())
                text += u' ' + properties;
        } else {
            text += u"(empty)"_s;
        }
        text += u'\n';
    });
    return text;
}

// Heads each question with its index, from #0 on, so that the order and the borders between
// questions are part of the text.
QString QuestionTree::describe(const std::vector<Core::Questions::Question *> &questions)
{
    QString text;
    for (std::size_t i = 0; i < questions.size(); ++i)
        text += u"#%1\n"_s.arg(i) + describe(questions[i]);
    return text;
}

QByteArray QuestionTree::fingerprint(Core::Base::Visualizable *root)
{
    return QCryptographicHash::hash(describe(root).toUtf8(), QCryptographicHash::Sha256).toHex();
}

QByteArray QuestionTree::fingerprint(const std::vector<Core::Questions::Question *> &questions)
{
    return QCryptographicHash::hash(describe(questions).toUtf8(), QCryptographicHash::Sha256).toHex();
}

// The instance and its composite question are used without a check, so both have to exist.
QByteArray QuestionTree::fingerprint(const Core::Instance *instance)
{
    return fingerprint(instance->innerCompositeQuestion()->childQuestions());
}

} // namespace TestSupport
