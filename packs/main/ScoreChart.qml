import QtQuick
import Services

// A variant's last results as a small line of the share of the points over time, oldest on the left, so
// that progress is seen at a glance. Each result is a dot in the colour of its stanine class; a dashed
// line marks half the points. Fewer than two results draw a single dot, none nothing.
Canvas {
    id: chart

    // The results as the instance service holds them, in any order.
    property var instances: []
    // Shares of the points from 0 to 1, oldest first; a result without points counts as none.
    readonly property var shares: {
        const done = Array.from(instances).filter(found => found.maxScore > 0 && !isNaN(found.submittedAt.getTime()));
        done.sort((a, b) => a.submittedAt - b.submittedAt);
        return done.map(found => ({
                    "share": Math.max(0, Math.min(1, found.score / found.maxScore)),
                    "stanineClass": found.stanineClass
                }));
    }

    objectName: "scoreChart"
    implicitWidth: 10 * Design.bigSpacing
    implicitHeight: 2.5 * Design.bigSpacing
    visible: shares.length > 0
    onSharesChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const context = getContext("2d");
        context.reset();
        const dot = Math.max(3, Design.tinySpacing / 2);
        const inset = 2 * dot;
        const left = inset;
        const top = inset;
        const plotWidth = width - 2 * inset;
        const plotHeight = height - 2 * inset;

        context.fillStyle = Qt.lighter(Design.backgroundColor, 1.03);
        context.fillRect(0, 0, width, height);
        context.strokeStyle = Design.mediumLowColor;
        context.lineWidth = 1;
        context.strokeRect(0.5, 0.5, width - 1, height - 1);
        const pointAt = index => Qt.point(left + (shares.length > 1 ? plotWidth * index / (shares.length - 1)
                                                                    : plotWidth / 2),
                                          top + plotHeight * (1 - shares[index].share));

        context.strokeStyle = Design.disabledLowColor;
        context.setLineDash([3, 3]);
        context.beginPath();
        context.moveTo(left, top + plotHeight / 2);
        context.lineTo(left + plotWidth, top + plotHeight / 2);
        context.stroke();
        context.setLineDash([]);

        context.strokeStyle = Design.primaryColor;
        context.lineWidth = 2;
        context.beginPath();
        for (let i = 0; i < shares.length; ++i) {
            const at = pointAt(i);
            if (i === 0)
                context.moveTo(at.x, at.y);
            else
                context.lineTo(at.x, at.y);
        }
        context.stroke();

        for (let i = 0; i < shares.length; ++i) {
            const at = pointAt(i);
            context.fillStyle = shares[i].stanineClass > 0 ? Design.colorForClass(shares[i].stanineClass)
                                                           : Design.primaryColor;
            context.beginPath();
            context.arc(at.x, at.y, dot, 0, 2 * Math.PI);
            context.fill();
        }
    }
}
