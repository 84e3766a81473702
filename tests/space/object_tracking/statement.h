#pragma once

#include <memory>

#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QStringList>

#include "core/statements/statement.h"
#include "tests/space/object_tracking/object.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::ObjectTracking {

// A map of six to nine pictures, five lettered and one marked as the reference, and a large upper view
// around another reference mark, where some map pictures stand again at their mapped places, moved as
// one group and squeezed vertically to two thirds, among distractors.
class Statement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Statement)
    Q_PROPERTY(QQmlListProperty<Tests::Space::ObjectTracking::Object> topObjects READ topObjectList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Space::ObjectTracking::Object> bottomObjects READ bottomObjectList CONSTANT)

public:
    // Draws before a picture or a place is given up as not to be found: a pack of one picture, or a
    // view too crowded to keep the distances, would otherwise draw for ever.
    static constexpr int mostPictureDraws = 1000;
    static constexpr int mostPlaceDraws = 1000;
    static constexpr double mapDistance = 0.2;
    static constexpr double viewDistance = 0.075;

    ~Statement() override = default;

    // The map and an upper view of objectCount + 1 pictures; null when a picture or a place could not
    // be drawn within the bounds above. pictures must not be empty.
    static std::unique_ptr<Statement> make(
        const QStringList &pictures, int objectCount, Core::Tests::RandomSource &random);

    const QList<Object *> &topObjects() const;
    const QList<Object *> &bottomObjects() const;
    QPointF offset() const;
    // Where a map position stands in the upper view.
    QPointF mapped(QPointF position) const;
    // The lettered map picture stands again at its mapped place. letter is 'A' to 'E'.
    bool isLetterCorrect(QChar letter) const;

private:
    Statement() = default;

    bool buildMap(const QStringList &pictures, Core::Tests::RandomSource &random);
    bool buildView(const QStringList &pictures, int objectCount, Core::Tests::RandomSource &random);
    // A fresh picture now and then, else one of the upper view's used list that is not the reference's
    // once that shows seven times; a fresh one after mostPictureDraws refused draws.
    QString viewPicture(const QStringList &pictures, Core::Tests::RandomSource &random);
    bool placeable(QPointF candidate, const QString &picture) const;
    QQmlListProperty<Object> topObjectList();
    QQmlListProperty<Object> bottomObjectList();

    QList<Object *> m_topObjects;
    QList<Object *> m_bottomObjects;
    QPointF m_offset;
    QStringList m_used;
};

} // namespace Tests::Space::ObjectTracking
