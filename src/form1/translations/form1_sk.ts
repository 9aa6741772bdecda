<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>veľký štvorec, stĺpec %1, riadok %2, %n ťah, vyriešené</numerusform>
            <numerusform>veľký štvorec, stĺpec %1, riadok %2, %n ťahy, vyriešené</numerusform>
            <numerusform>veľký štvorec, stĺpec %1, riadok %2, %n ťahov, vyriešené</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>veľký štvorec, stĺpec %1, riadok %2, %n ťah</numerusform>
            <numerusform>veľký štvorec, stĺpec %1, riadok %2, %n ťahy</numerusform>
            <numerusform>veľký štvorec, stĺpec %1, riadok %2, %n ťahov</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>ležiaci obdĺžnik, stĺpec %1, riadok %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>stojaci obdĺžnik, stĺpec %1, riadok %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>malý štvorec, stĺpec %1, riadok %2</translation>
    </message>
</context>
</TS>
