<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>lielais kvadrāts, kolonna %1, rinda %2, %n gājiens, atrisināts</numerusform>
            <numerusform>lielais kvadrāts, kolonna %1, rinda %2, %n gājieni, atrisināts</numerusform>
            <numerusform>lielais kvadrāts, kolonna %1, rinda %2, %n gājienu, atrisināts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>lielais kvadrāts, kolonna %1, rinda %2, %n gājiens</numerusform>
            <numerusform>lielais kvadrāts, kolonna %1, rinda %2, %n gājieni</numerusform>
            <numerusform>lielais kvadrāts, kolonna %1, rinda %2, %n gājienu</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>horizontālais stienis, kolonna %1, rinda %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>vertikālais stienis, kolonna %1, rinda %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>mazais kvadrāts, kolonna %1, rinda %2</translation>
    </message>
</context>
</TS>
