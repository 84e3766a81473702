#pragma once

#include <type_traits>

#include <QColor>
#include <QObject>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Core::Statements::Shapes {

// A labelled circle of a CircleShapesStatement, drawn by the statement's component as a rounded
// rectangle. The fields are public: test kinds change colours and flags after construction. The
// scene reads them once; later changes are not signalled.
class Circle final : public QObject, public Misc::Loggable<Circle>, public Misc::RegisteredInQml<Circle>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Circle)
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(double borderMargins READ borderMargins CONSTANT)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(QColor borderColorWhenCompleted MEMBER borderColorWhenCompleted CONSTANT)
    Q_PROPERTY(bool semiTransparentWhenCompleted MEMBER semiTransparentWhenCompleted CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    // A plain disc without border or label.
    Circle(double centreX, double centreY, double radius);
    // A letter in a bordered circle of radius 20.
    Circle(QChar letter, double centreX, double centreY);
    // A character literal would otherwise be taken for a number by the first constructor: u'A' is
    // a letter, and 'A' does not compile.
    template <typename Letter, std::enable_if_t<std::is_same_v<Letter, char16_t>, int> = 0>
    Circle(Letter letter, double centreX, double centreY)
        : Circle(QChar(letter), centreX, centreY)
    { }
    template <typename Letter, std::enable_if_t<std::is_same_v<Letter, char>, int> = 0>
    Circle(Letter letter, double centreX, double centreY) = delete;
    ~Circle() override = default;

    double x() const;
    double y() const;
    double width() const;
    double height() const;
    double borderMargins() const;
    double cornerRadius() const;

    double centreX;
    double centreY;
    double radius;
    QColor backgroundColor = Qt::transparent;
    double innerRadius;
    double borderWidth = 0;
    // The design's foreground colour when the circle was built.
    QColor borderColor;
    // Invalid unless a test kind marks the circle for the correction.
    QColor borderColorWhenCompleted;
    bool semiTransparentWhenCompleted = false;
    QString text;
};

} // namespace Core::Statements::Shapes
