import QtQuick

// The four gauges, two by two, each the sub-task's own painted item.
Grid {
    id: root

    columns: 2
    spacing: 8

    Repeater {
        model: 4

        Item {
            id: holder

            required property int index
            property Item gauge: null

            objectName: "gauge" + index
            width: 300
            height: 170
            Component.onCompleted: {
                gauge = question.createGaugeViewItem(holder, index);
                if (gauge)
                    gauge.anchors.fill = holder;
            }
        }
    }
}
