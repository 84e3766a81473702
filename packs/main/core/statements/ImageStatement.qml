import QtQuick

Image {
    source: statement.source
    sourceSize: statement.sourceSize.width > 0 && statement.sourceSize.height > 0 ? statement.sourceSize : undefined
    fillMode: Image.PreserveAspectFit
    asynchronous: false
}
