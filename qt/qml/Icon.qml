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
        case "back":
            line([19, 12, 5, 12]);
            line([11, 6, 5, 12, 11, 18]);
            break;
        case "minimize":
            line([6, 9, 12, 15, 18, 9]);
            break;
        case "list":
            line([8, 6, 20, 6]);
            line([8, 12, 20, 12]);
            line([8, 18, 20, 18]);
            circle(4, 6, 1.2, true);
            circle(4, 12, 1.2, true);
            circle(4, 18, 1.2, true);
            break;
        case "trash":
            line([4, 7, 20, 7]);
            line([9, 7, 9, 4, 15, 4, 15, 7]);
            line([6, 7, 7, 20, 17, 20, 18, 7]);
            line([10, 11, 10, 16]);
            line([14, 11, 14, 16]);
            break;
        case "calendar":
            line([4, 6, 20, 6, 20, 20, 4, 20, 4, 6]);
            line([4, 10, 20, 10]);
            line([8, 3, 8, 7]);
            line([16, 3, 16, 7]);
            circle(12, 15, 1.3, true);
            break;
        case "wheel":
            line([6, 4, 18, 4]);
            line([6, 20, 18, 20]);
            line([4, 9, 20, 9, 20, 15, 4, 15, 4, 9]);
            break;
        case "plus":
            line([12, 5, 12, 19]);
            line([5, 12, 19, 12]);
            break;
        case "bolt":
            line([13, 3, 5, 14, 12, 14, 11, 21, 19, 10, 12, 10, 13, 3]);
            break;
        case "star":
            line([12, 3.5, 14.6, 9, 20.5, 9.6, 16, 13.6, 17.3, 19.5, 12, 16.5, 6.7, 19.5, 8, 13.6,
                  3.5, 9.6, 9.4, 9, 12, 3.5]);
            break;
        case "settings":
            circle(12, 12, 3, false);
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4;
                line([12 + Math.cos(a) * 6, 12 + Math.sin(a) * 6, 12 + Math.cos(a) * 9,
                      12 + Math.sin(a) * 9]);
            }
            circle(12, 12, 6, false);
            break;
        case "play":
            line([8, 5, 19, 12, 8, 19, 8, 5]);
            break;
        case "stop":
            line([6, 6, 18, 6, 18, 18, 6, 18, 6, 6]);
            break;
        case "receipt":
            line([6, 3, 18, 3, 18, 21, 15, 19, 12, 21, 9, 19, 6, 21, 6, 3]);
            line([9, 8, 15, 8]);
            line([9, 12, 15, 12]);
            break;
        case "cash":
            line([3, 7, 21, 7, 21, 17, 3, 17, 3, 7]);
            circle(12, 12, 2.6, false);
            break;
        case "sun":
            circle(12, 12, 4, false);
            for (let j = 0; j < 8; ++j) {
                const b = j * Math.PI / 4;
                line([12 + Math.cos(b) * 7, 12 + Math.sin(b) * 7, 12 + Math.cos(b) * 9.5,
                      12 + Math.sin(b) * 9.5]);
            }
            break;
        case "moon":
            ctx.beginPath();
            ctx.arc(12, 12, 8, Math.PI * 0.3, Math.PI * 1.7);
            ctx.arc(16, 9, 6.5, Math.PI * 1.2, Math.PI * 0.6, true);
            ctx.stroke();
            break;
        case "check":
            line([5, 12.5, 10, 17.5, 19, 7]);
            break;
        case "erase":
            line([4, 18, 20, 18]);
            line([7, 14, 14, 7, 19, 12, 13, 18]);
            break;
        }
    }
}
