import QtQuick
import QtQuick.Window

Window {
    objectName: "benchmarkWindow"
    width: 800
    height: 600
    visible: true
    title: Qt.application.name
}
