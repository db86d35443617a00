import QtQuick

// Line icons drawn on a 24 by 24 grid, so the app needs no icon font or image files.
Canvas {
    id: icon
    property string name
    property color color: "black"
    property real stroke: 2

    implicitWidth: 24
    implicitHeight: 24
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.scale(width / 24, height / 24);
        ctx.strokeStyle = color;
        ctx.fillStyle = color;
        ctx.lineWidth = stroke;
        ctx.lineCap = "round";
        ctx.lineJoin = "round";
        const line = (points) => {
            ctx.beginPath();
            ctx.moveTo(points[0], points[1]);
            for (let i = 2; i < points.length; i += 2)
                ctx.lineTo(points[i], points[i + 1]);
            ctx.stroke();
        };
        const circle = (x, y, r, fill) => {
            ctx.beginPath();
            ctx.arc(x, y, r, 0, 2 * Math.PI);
            if (fill) ctx.fill(); else ctx.stroke();
        };
        switch (name) {
        case "truck":
            line([2, 6, 14, 6, 14, 17, 2, 17, 2, 6]);
            line([14, 10, 18.5, 10, 22, 13.5, 22, 17, 14, 17]);
            circle(6.5, 18, 2.2, true);
            circle(17.5, 18, 2.2, true);
            break;
        case "home":
            line([3, 11, 12, 3.5, 21, 11]);
            line([5.5, 9.5, 5.5, 20, 18.5, 20, 18.5, 9.5]);
            line([10, 20, 10, 14, 14, 14, 14, 20]);
            break;
        case "trips":
            line([4, 4, 20, 4, 20, 20, 4, 20, 4, 4]);
            line([8, 9, 16, 9]);
            line([8, 13, 16, 13]);
            line([8, 17, 12, 17]);
            break;
        case "queue":
            line([4, 6, 20, 6]);
            line([4, 12, 20, 12]);
            line([4, 18, 14, 18]);
            circle(19, 18, 1.2, true);
            break;
        case "refresh":
            ctx.beginPath();
            ctx.arc(12, 12, 7.5, -Math.PI * 0.35, Math.PI * 1.35);
            ctx.stroke();
            line([15.5, 3.5, 18.2, 6.3, 14.6, 7.6]);
            break;
        case "close":
            line([6, 6, 18, 18]);
            line([18, 6, 6, 18]);
            break;
        case "info":
            circle(12, 12, 9, false);
            line([12, 11, 12, 16.5]);
            circle(12, 7.6, 1.2, true);
            break;
        case "send":
            line([3, 11, 21, 3, 14, 21, 11, 13, 3, 11]);
            line([11, 13, 21, 3]);
            break;
        case "bell-off":
            line([6, 17, 6, 11, 7, 8, 9.5, 5.8, 12, 5, 14.5, 5.8, 17, 8, 18, 11, 18, 17]);
            line([4, 17, 20, 17]);
            line([10, 20, 14, 20]);
            line([3, 3, 21, 21]);
            break;
        case "chat-off":
            line([4, 5, 20, 5, 20, 16, 10, 16, 6, 20, 6, 16, 4, 16, 4, 5]);
            line([3, 3, 21, 21]);
            break;
        case "pin":
            circle(12, 10, 6, false);
            circle(12, 10, 2, true);
            line([12, 16, 12, 21]);
            break;
        case "gate":
            line([4, 21, 4, 5, 20, 5, 20, 21]);
            line([4, 10, 20, 10]);
            line([9, 10, 9, 21]);
            line([15, 10, 15, 21]);
            break;
        case "clock":
            circle(12, 12, 9, false);
            line([12, 7, 12, 12, 15.5, 14]);
            break;
        case "logout":
            line([10, 4, 4, 4, 4, 20, 10, 20]);
            line([9, 12, 20, 12]);
            line([16, 8, 20, 12, 16, 16]);
            break;
        }
    }
}
