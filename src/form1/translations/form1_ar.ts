<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلة، تم الحل</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، نقلة واحدة، تم الحل</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، نقلتان، تم الحل</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلات، تم الحل</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلة، تم الحل</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلة، تم الحل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلة</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، نقلة واحدة</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، نقلتان</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلات</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلة</numerusform>
            <numerusform>مربع كبير، العمود %1، الصف %2، %n نقلة</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>مستطيل أفقي، العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>مستطيل عمودي، العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>مربع صغير، العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Cannot slide.</source>
        <extracomment>Said of the piece with the focus after its name: no arrow key moves it now.</extracomment>
        <translation>لا يمكن التحريك.</translation>
    </message>
    <message>
        <source>Can slide left.</source>
        <extracomment>Said of the piece with the focus after its name: only the Left key moves it now.</extracomment>
        <translation>يمكن التحريك إلى اليسار.</translation>
    </message>
    <message>
        <source>Can slide right.</source>
        <extracomment>Said of the piece with the focus after its name: only the Right key moves it now.</extracomment>
        <translation>يمكن التحريك إلى اليمين.</translation>
    </message>
    <message>
        <source>Can slide up.</source>
        <extracomment>Said of the piece with the focus after its name: only the Up key moves it now.</extracomment>
        <translation>يمكن التحريك إلى الأعلى.</translation>
    </message>
    <message>
        <source>Can slide down.</source>
        <extracomment>Said of the piece with the focus after its name: only the Down key moves it now.</extracomment>
        <translation>يمكن التحريك إلى الأسفل.</translation>
    </message>
    <message>
        <source>Can slide up and left.</source>
        <extracomment>Said of the piece with the focus after its name: the Up and the Left keys move it now.</extracomment>
        <translation>يمكن التحريك إلى الأعلى وإلى اليسار.</translation>
    </message>
    <message>
        <source>Can slide up and right.</source>
        <extracomment>Said of the piece with the focus after its name: the Up and the Right keys move it now.</extracomment>
        <translation>يمكن التحريك إلى الأعلى وإلى اليمين.</translation>
    </message>
    <message>
        <source>Can slide down and left.</source>
        <extracomment>Said of the piece with the focus after its name: the Down and the Left keys move it now.</extracomment>
        <translation>يمكن التحريك إلى الأسفل وإلى اليسار.</translation>
    </message>
    <message>
        <source>Can slide down and right.</source>
        <extracomment>Said of the piece with the focus after its name: the Down and the Right keys move it now.</extracomment>
        <translation>يمكن التحريك إلى الأسفل وإلى اليمين.</translation>
    </message>
    <message>
        <source>Can slide up and down.</source>
        <extracomment>Said of the piece with the focus after its name: the Up and the Down keys move it now.</extracomment>
        <translation>يمكن التحريك إلى الأعلى وإلى الأسفل.</translation>
    </message>
    <message>
        <source>Can slide left and right.</source>
        <extracomment>Said of the piece with the focus after its name: the Left and the Right keys move it now.</extracomment>
        <translation>يمكن التحريك إلى اليسار وإلى اليمين.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two whole sentences said one after the other, the first (%1) then the second (%2), each with its own full stop. Join them as your language writes one sentence after another: most languages put a space between them; Chinese and Japanese put none after &quot;。&quot; (&quot;%1%2&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Free cells: column %1, row %2 and column %3, row %4.</source>
        <extracomment>Said after the ways a piece can slide: the two cells that no piece covers, the first by its column (%1) and row (%2), the second by its column (%3) and row (%4), counted as in the pieces&apos; names.</extracomment>
        <translation>الخانات الفارغة: العمود %1، الصف %2 والعمود %3، الصف %4.</translation>
    </message>
    <message>
        <source>Slide left.</source>
        <extracomment>What H says first: press the Left key on the piece it names, which now has the focus.</extracomment>
        <translation>حرّكه إلى اليسار.</translation>
    </message>
    <message>
        <source>Slide right.</source>
        <extracomment>What H says first: press the Right key on the piece it names, which now has the focus.</extracomment>
        <translation>حرّكه إلى اليمين.</translation>
    </message>
    <message>
        <source>Slide up.</source>
        <extracomment>What H says first: press the Up key on the piece it names, which now has the focus.</extracomment>
        <translation>حرّكه إلى الأعلى.</translation>
    </message>
    <message>
        <source>Slide down.</source>
        <extracomment>What H says first: press the Down key on the piece it names, which now has the focus.</extracomment>
        <translation>حرّكه إلى الأسفل.</translation>
    </message>
    <message>
        <source>Cannot slide left.</source>
        <extracomment>Said of the piece with the focus when the Left key moved nothing: something blocks it that way.</extracomment>
        <translation>لا يمكن التحريك إلى اليسار.</translation>
    </message>
    <message>
        <source>Cannot slide right.</source>
        <extracomment>Said of the piece with the focus when the Right key moved nothing: something blocks it that way.</extracomment>
        <translation>لا يمكن التحريك إلى اليمين.</translation>
    </message>
    <message>
        <source>Cannot slide up.</source>
        <extracomment>Said of the piece with the focus when the Up key moved nothing: something blocks it that way.</extracomment>
        <translation>لا يمكن التحريك إلى الأعلى.</translation>
    </message>
    <message>
        <source>Cannot slide down.</source>
        <extracomment>Said of the piece with the focus when the Down key moved nothing: something blocks it that way.</extracomment>
        <translation>لا يمكن التحريك إلى الأسفل.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <extracomment>What H says on a board whose big square stands in the goal: nothing is left to do.</extracomment>
        <translation>تم الحل.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves left at best.</source>
        <extracomment>What H says after the way to slide: how many moves a shortest way to the goal still takes from here (%n), this one included.</extracomment>
        <translation>
            <numerusform>تبقّت %n نقلة على الأقل.</numerusform>
            <numerusform>تبقّت نقلة واحدة.</numerusform>
            <numerusform>تبقّت نقلتان على الأقل.</numerusform>
            <numerusform>تبقّت %n نقلات على الأقل.</numerusform>
            <numerusform>تبقّت %n نقلة على الأقل.</numerusform>
            <numerusform>تبقّت %n نقلة على الأقل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>A command of the menu: H&apos;s hint, which names the next move of a shortest way to the goal.</extracomment>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A command of the menu: takes the last move or new game back.</extracomment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>A command of the menu: makes again what Undo took back.</extracomment>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A command of the menu: opens the help panel with the rules (in German).</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A command of the menu: puts every piece back and the count to 0, as &quot;reset&quot; does.</extracomment>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A command of the menu: ends the program, as &quot;exit&quot; does.</extracomment>
        <translation>خروج</translation>
    </message>
</context>
</TS>
