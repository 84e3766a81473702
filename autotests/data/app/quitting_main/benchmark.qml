import QtQuick

Item {
    Component.onCompleted: Qt.callLater(Qt.quit)
}
