<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n ghluasad, air fhuasgladh</numerusform>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n ghluasad, air fhuasgladh</numerusform>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n gluasadan, air fhuasgladh</numerusform>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n gluasad, air fhuasgladh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n ghluasad</numerusform>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n ghluasad</numerusform>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n gluasadan</numerusform>
            <numerusform>ceàrnag mhòr, colbh %1, sreath %2, %n gluasad</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>bàr na laighe, colbh %1, sreath %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>bàr na sheasamh, colbh %1, sreath %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>ceàrnag bheag, colbh %1, sreath %2</translation>
    </message>
</context>
</TS>
