import QtQuick

// The aiming field, the sub-task's own painted item.
Item {
    id: holder

    property Item field: null

    objectName: "aimingField"
    implicitWidth: 300
    implicitHeight: 300
    Component.onCompleted: {
        field = question.createAimingItem(holder);
        if (field)
            field.anchors.fill = holder;
    }
}
