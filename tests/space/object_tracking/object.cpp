/*
 * Holds one placed picture whose values are set at construction and never change, so another
 * position takes a new object.
 */
#include "tests/space/object_tracking/object.h"

namespace Tests::Space::ObjectTracking {

Object::Object(QObject *parent, const QString &imageName, QPointF position, QChar letter, bool reference)
    : QObject(parent)
    , m_imageName(imageName)
    , m_position(position)
    , m_letter(letter)
    , m_reference(reference)
{
    registerInQml();
}

Object *Object::movedTo(QPointF position) const
{
    // The copy gets the same parent, which then owns it too.
    return new Object(parent(), m_imageName, position, m_letter, m_reference);
}

QString Object::imageName() const
{
    return m_imageName;
}

QPointF Object::position() const
{
    return m_position;
}

QChar Object::letter() const
{
    return m_letter;
}

QString Object::letterText() const
{
    // A string made from a null letter would hold one null character and not be empty.
    return m_letter.isNull() ? QString() : QString(m_letter);
}

bool Object::reference() const
{
    return m_reference;
}

} // namespace Tests::Space::ObjectTracking
