<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
    <message>
        <source>big square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>solved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
