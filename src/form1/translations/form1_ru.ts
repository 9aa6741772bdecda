<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>большой квадрат, столбец %1, ряд %2, %n ход, решено</numerusform>
            <numerusform>большой квадрат, столбец %1, ряд %2, %n хода, решено</numerusform>
            <numerusform>большой квадрат, столбец %1, ряд %2, %n ходов, решено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>большой квадрат, столбец %1, ряд %2, %n ход</numerusform>
            <numerusform>большой квадрат, столбец %1, ряд %2, %n хода</numerusform>
            <numerusform>большой квадрат, столбец %1, ряд %2, %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>горизонтальный брусок, столбец %1, ряд %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>вертикальный брусок, столбец %1, ряд %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>маленький квадрат, столбец %1, ряд %2</translation>
    </message>
</context>
</TS>
