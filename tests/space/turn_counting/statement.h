#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QVariantAnimation>

#include "core/statements/painted_statement.h"

namespace Tests::Space::TurnCounting {

// A path drawn segment after segment, each growing over the same time, its older segments fading;
// once the question is completed the whole path shows at once, with the vertices that turn the asked
// way marked.
class Statement final : public Core::Statements::PaintedStatement
{
    Q_DISABLE_COPY_MOVE(Statement)

public:
    // segments in unit coordinates, each starting where the one before ends; at least one.
    Statement(QList<QLineF> segments, bool leftTurns, int segmentDurationMs);
    ~Statement() override = default;

    // Whether the vertex at the start of segment k (from 1) turns left, or right when leftTurns is off.
    static bool turnsTheAskedWay(const QList<QLineF> &segments, qsizetype k, bool leftTurns);
    static int turnCount(const QList<QLineF> &segments, bool leftTurns);

    // The drawing, not the base's signals: the statement times nothing.
    void start() override;
    void pause() override;
    void resume() override;

    QSizeF implicitSize() const override;
    void paint(QPainter *painter) const override;

    const QList<QLineF> &segments() const;
    qsizetype currentSegment() const;

private:
    void nextSegment();
    void showAll();

    const bool m_leftTurns;
    const QList<QLineF> m_segments;
    const QRectF m_bounds;
    QVariantAnimation m_animation;
    qsizetype m_currentSegment = 0;
};

} // namespace Tests::Space::TurnCounting
