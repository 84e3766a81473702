/*
 * Lays out the positions to pick as the base class does, then adds a drawn top view of the scene
 * as a child of the same item, sharing the scene and the disc with the answer.
 */
#include "tests/space/point_of_view/answer.h"

#include <QQuickItem>

#include "tests/space/point_of_view/scene_item.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::PointOfView {

Answer::Answer(
    std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, QList<Core::Answers::Answer *> options)
    : CompositeAnswer(wrapInCheckableAnswers, std::move(options), SingleChoice, 0)
    , m_scene(std::move(scene))
    , m_disc(std::move(disc))
{ }

QQuickItem *Answer::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    QQuickItem *const item = CompositeAnswer::createVisualItem(visualParent, std::move(setupContextFn));
    if (!item)
        return nullptr;
    auto *top = new SceneItem(item, m_scene, m_disc, Qt::transparent);
    top->setObjectName(u"topView"_s);
    top->setSampleCount(4);
    top->setAlphaBlending(true);
    top->setImplicitWidth(topViewSize);
    top->setImplicitHeight(topViewSize);
    top->setSize({ topViewSize, topViewSize });
    top->setPosition({ topViewOffset, topViewOffset });
    // From height 1, a 90 degree field of view reaches tan 45 = 1 to each side in the table's
    // plane, so the unit disc just fills the square.
    top->camera = { QVector3D(0, 1, 0), QVector3D(0, 0, 0), QVector3D(0, 0, -1), 90 };
    return item;
}

} // namespace Tests::Space::PointOfView
