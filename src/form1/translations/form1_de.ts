<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>big square</source>
        <translation>großes Quadrat</translation>
    </message>
    <message>
        <source>flat bar</source>
        <translation>liegender Balken</translation>
    </message>
    <message>
        <source>upright bar</source>
        <translation>stehender Balken</translation>
    </message>
    <message>
        <source>small square</source>
        <translation>kleines Quadrat</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
</context>
</TS>
