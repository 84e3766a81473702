#pragma once

#include <map>
#include <memory>

#include <QUrl>

#include "core/tests/kind.h"

class QMediaPlayer;

namespace Tests::Space::CubeCommands {

// A see-through cube marked on one face, then a series of commands, each rolling it a quarter turn to
// the front, the back, the left or the right, shown as words, spoken, or both: the cube marked where
// the commands bring the mark is to be picked among six.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "1f33adaf-054b-4c05-8839-ceea4680c019";
    static constexpr qint64 mostCommands = 64;
    // An hour per page at most.
    static constexpr qint64 longestDurationMs = 3'600'000;

    Test();
    ~Test() override;

    // The spoken command's sound in the test pack, for the language of the default locale.
    static QUrl soundUrl(int command);

    // Null, logged, for a negative or huge command count or a page time outside 1 ms to an hour.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    // One player per sound for every question of the test; null where the sound cannot be played.
    std::shared_ptr<QMediaPlayer> player(const QUrl &url);

    std::map<QUrl, std::shared_ptr<QMediaPlayer>> m_players;
};

} // namespace Tests::Space::CubeCommands
