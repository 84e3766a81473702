#pragma once

#include <QColor>
#include <QFuture>
#include <QStringList>

#include "core/answers/answer.h"
#include "tests/space/cube_unfolding/puzzle.h"

namespace Tests::Space::CubeUnfolding {

// The cell number that the candidate gives each symbol of a puzzle, right when the folded net
// reproduces every view, each symbol up to its symmetry; once completed, the compatible placement
// closest to the candidate's, and why the candidate's is not one. The pictures are PNG data URLs, made on
// the thread pool from the construction on: the question is made ahead of its showing, and the scene that
// shows it then finds them ready instead of encoding them while its first frame waits.
class PuzzleAnswer final : public Core::Answers::Answer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PuzzleAnswer)
    Q_PROPERTY(QStringList symbolImages READ symbolImages CONSTANT)
    Q_PROPERTY(QStringList viewImages READ viewImages CONSTANT)
    Q_PROPERTY(QString netImage READ netImage CONSTANT)
    Q_PROPERTY(int netImageCellSize READ netImageCellSize CONSTANT)
    Q_PROPERTY(QStringList inputs READ inputTexts NOTIFY inputsChanged)
    Q_PROPERTY(int anchoredSymbol READ anchoredSymbol CONSTANT)
    Q_PROPERTY(QString feedback READ feedback NOTIFY correctionChanged)
    Q_PROPERTY(QString userNetImage READ userNetImage NOTIFY correctionChanged)
    Q_PROPERTY(QString correctionNetImage READ correctionNetImage NOTIFY correctionChanged)
    Q_PROPERTY(QStringList correctionNumbers READ correctionNumbers NOTIFY correctionChanged)

public:
    static constexpr int cellSize = 100;

    // Symbols and lines in symbolColor; the faces are left clear, so that the scene's background
    // fills them.
    PuzzleAnswer(Puzzle puzzle, const QColor &symbolColor);
    // Waits for the pictures, which read the puzzle.
    ~PuzzleAnswer() override;

    bool answered() const override;
    bool verified() const override;
    void complete() override;
    bool hasCorrection() const override;

    const Puzzle &puzzle() const;
    const Arrangement &inputs() const;
    const Arrangement &correction() const;

    QStringList symbolImages() const;
    QStringList viewImages() const;
    QString netImage() const;
    int netImageCellSize() const;
    QStringList inputTexts() const;
    int anchoredSymbol() const;
    QString feedback() const;
    QString userNetImage() const;
    QString correctionNetImage() const;
    QStringList correctionNumbers() const;

    // An empty text clears the symbol's number; "1" to "6" set it. Anything else, the anchored symbol
    // and a completed answer are left as they are.
    Q_INVOKABLE void setInput(int symbol, const QString &text);

signals:
    void inputsChanged();
    void correctionChanged();

private:
    // Symbol k drawn in cell assignment[k], none for -1.
    QImage netPicture(const Arrangement &assignment, bool largeNumbers) const;
    QImage viewPicture(qsizetype view) const;

    struct Pictures
    {
        QStringList symbols;
        QStringList views;
        QString net;
    };
    Pictures makePictures() const;

    const QColor m_symbolColor;
    const QColor m_faceColor = Qt::transparent;
    const QColor m_numberColor = QColor::fromRgba(0xff0091d9);
    const Puzzle m_puzzle;
    Arrangement m_inputs { -1, -1, -1, -1, -1, -1 };
    Arrangement m_correction;
    QString m_feedback;
    // Last: started once everything it reads is set.
    QFuture<Pictures> m_pictures;
};

} // namespace Tests::Space::CubeUnfolding
