#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "support/find_item.h"
#include "support/scene_click.h"

namespace TestSupport {

using namespace Qt::StringLiterals;

// A completed question's explanation: its button shows, a click on it reveals the spoiled text.
inline void revealsTheExplanation(
    QQuickWindow *window, QQuickItem *scene, const Core::Statements::SpoilerStatement *spoiler)
{
    QVERIFY(spoiler);
    const auto *text = qobject_cast<const Core::Statements::TextualStatement *>(spoiler->statementToSpoil());
    QVERIFY(text);
    QTRY_VERIFY(findItem(scene, u"spoilerButton"_s) && findItem(scene, u"spoilerButton"_s)->isVisible());
    clickItem(window, findItem(scene, u"spoilerButton"_s));
    QTRY_VERIFY(findShownText(scene, text->text()));
}

} // namespace TestSupport
