#pragma once

#include <QObject>
#include <QString>

#include "misc/registered_in_qml.h"

namespace Tests::Attention::StarCrossword {

class WordSlot;

// One of the words offered to the candidate, and the slot it was placed in.
class WordProposition final : public QObject, public Misc::RegisteredInQml<WordProposition>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordProposition)
    Q_PROPERTY(QString word READ word CONSTANT)
    Q_PROPERTY(Tests::Attention::StarCrossword::WordSlot *wordSlot READ wordSlot NOTIFY wordSlotChanged)

public:
    WordProposition(QString word, QObject *parent);
    ~WordProposition() override = default;

    const QString &word() const;
    // Null while the word is not placed.
    WordSlot *wordSlot() const;
    void setWordSlot(WordSlot *wordSlot);

signals:
    void wordSlotChanged();

private:
    const QString m_word;
    WordSlot *m_wordSlot = nullptr;
};

} // namespace Tests::Attention::StarCrossword
