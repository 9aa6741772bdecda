<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>velký čtverec, sloupec %1, řádek %2, %n tah, vyřešeno</numerusform>
            <numerusform>velký čtverec, sloupec %1, řádek %2, %n tahy, vyřešeno</numerusform>
            <numerusform>velký čtverec, sloupec %1, řádek %2, %n tahů, vyřešeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>velký čtverec, sloupec %1, řádek %2, %n tah</numerusform>
            <numerusform>velký čtverec, sloupec %1, řádek %2, %n tahy</numerusform>
            <numerusform>velký čtverec, sloupec %1, řádek %2, %n tahů</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>ležící obdélník, sloupec %1, řádek %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>stojící obdélník, sloupec %1, řádek %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>malý čtverec, sloupec %1, řádek %2</translation>
    </message>
</context>
</TS>
