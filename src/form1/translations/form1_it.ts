<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves, solved</source>
        <extracomment>The big square (two by two cells) at its goal: its column (%1), its row (%2) and the moves made (%n); the puzzle is solved.</extracomment>
        <translation>
            <numerusform>quadrato grande, colonna %1, riga %2, %n mossa, risolto</numerusform>
            <numerusform>quadrato grande, colonna %1, riga %2, %n mosse, risolto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>big square, column %1, row %2, %n moves</source>
        <extracomment>The big square (two by two cells): its column (%1), its row (%2) and the moves made so far (%n).</extracomment>
        <translation>
            <numerusform>quadrato grande, colonna %1, riga %2, %n mossa</numerusform>
            <numerusform>quadrato grande, colonna %1, riga %2, %n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>flat bar, column %1, row %2</source>
        <extracomment>A bar two cells wide and one tall, lying: its column (%1) and row (%2).</extracomment>
        <translation>barra orizzontale, colonna %1, riga %2</translation>
    </message>
    <message>
        <source>upright bar, column %1, row %2</source>
        <extracomment>A bar one cell wide and two tall, standing: its column (%1) and row (%2).</extracomment>
        <translation>barra verticale, colonna %1, riga %2</translation>
    </message>
    <message>
        <source>small square, column %1, row %2</source>
        <extracomment>A square of one cell: its column (%1) and row (%2).</extracomment>
        <translation>quadrato piccolo, colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Cannot slide.</source>
        <extracomment>Said of the piece with the focus after its name: no arrow key moves it now.</extracomment>
        <translation>Non può scorrere.</translation>
    </message>
    <message>
        <source>Can slide left.</source>
        <extracomment>Said of the piece with the focus after its name: only the Left key moves it now.</extracomment>
        <translation>Può scorrere a sinistra.</translation>
    </message>
    <message>
        <source>Can slide right.</source>
        <extracomment>Said of the piece with the focus after its name: only the Right key moves it now.</extracomment>
        <translation>Può scorrere a destra.</translation>
    </message>
    <message>
        <source>Can slide up.</source>
        <extracomment>Said of the piece with the focus after its name: only the Up key moves it now.</extracomment>
        <translation>Può scorrere verso l’alto.</translation>
    </message>
    <message>
        <source>Can slide down.</source>
        <extracomment>Said of the piece with the focus after its name: only the Down key moves it now.</extracomment>
        <translation>Può scorrere verso il basso.</translation>
    </message>
    <message>
        <source>Can slide up and left.</source>
        <extracomment>Said of the piece with the focus after its name: the Up and the Left keys move it now.</extracomment>
        <translation>Può scorrere verso l’alto e verso sinistra.</translation>
    </message>
    <message>
        <source>Can slide up and right.</source>
        <extracomment>Said of the piece with the focus after its name: the Up and the Right keys move it now.</extracomment>
        <translation>Può scorrere verso l’alto e verso destra.</translation>
    </message>
    <message>
        <source>Can slide down and left.</source>
        <extracomment>Said of the piece with the focus after its name: the Down and the Left keys move it now.</extracomment>
        <translation>Può scorrere verso il basso e verso sinistra.</translation>
    </message>
    <message>
        <source>Can slide down and right.</source>
        <extracomment>Said of the piece with the focus after its name: the Down and the Right keys move it now.</extracomment>
        <translation>Può scorrere verso il basso e verso destra.</translation>
    </message>
    <message>
        <source>Can slide up and down.</source>
        <extracomment>Said of the piece with the focus after its name: the Up and the Down keys move it now.</extracomment>
        <translation>Può scorrere verso l’alto e verso il basso.</translation>
    </message>
    <message>
        <source>Can slide left and right.</source>
        <extracomment>Said of the piece with the focus after its name: the Left and the Right keys move it now.</extracomment>
        <translation>Può scorrere a sinistra e a destra.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two whole sentences said one after the other, the first (%1) then the second (%2), each with its own full stop. Join them as your language writes one sentence after another: most languages put a space between them; Chinese and Japanese put none after &quot;。&quot; (&quot;%1%2&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Free cells: column %1, row %2 and column %3, row %4.</source>
        <extracomment>Said after the ways a piece can slide: the two cells that no piece covers, the first by its column (%1) and row (%2), the second by its column (%3) and row (%4), counted as in the pieces&apos; names.</extracomment>
        <translation>Caselle libere: colonna %1, riga %2 e colonna %3, riga %4.</translation>
    </message>
    <message>
        <source>Slide left.</source>
        <extracomment>What H says first: press the Left key on the piece it names, which now has the focus.</extracomment>
        <translation>Fai scorrere verso sinistra.</translation>
    </message>
    <message>
        <source>Slide right.</source>
        <extracomment>What H says first: press the Right key on the piece it names, which now has the focus.</extracomment>
        <translation>Fai scorrere verso destra.</translation>
    </message>
    <message>
        <source>Slide up.</source>
        <extracomment>What H says first: press the Up key on the piece it names, which now has the focus.</extracomment>
        <translation>Fai scorrere verso l’alto.</translation>
    </message>
    <message>
        <source>Slide down.</source>
        <extracomment>What H says first: press the Down key on the piece it names, which now has the focus.</extracomment>
        <translation>Fai scorrere verso il basso.</translation>
    </message>
    <message>
        <source>Cannot slide left.</source>
        <extracomment>Said of the piece with the focus when the Left key moved nothing: something blocks it that way.</extracomment>
        <translation>Non può scorrere verso sinistra.</translation>
    </message>
    <message>
        <source>Cannot slide right.</source>
        <extracomment>Said of the piece with the focus when the Right key moved nothing: something blocks it that way.</extracomment>
        <translation>Non può scorrere verso destra.</translation>
    </message>
    <message>
        <source>Cannot slide up.</source>
        <extracomment>Said of the piece with the focus when the Up key moved nothing: something blocks it that way.</extracomment>
        <translation>Non può scorrere verso l’alto.</translation>
    </message>
    <message>
        <source>Cannot slide down.</source>
        <extracomment>Said of the piece with the focus when the Down key moved nothing: something blocks it that way.</extracomment>
        <translation>Non può scorrere verso il basso.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <extracomment>What H says on a board whose big square stands in the goal: nothing is left to do.</extracomment>
        <translation>Risolto.</translation>
    </message>
    <message numerus="yes">
        <source>%n moves left at best.</source>
        <extracomment>What H says after the way to slide: how many moves a shortest way to the goal still takes from here (%n), this one included.</extracomment>
        <translation>
            <numerusform>Manca %n mossa.</numerusform>
            <numerusform>Mancano almeno %n mosse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>A command of the menu: H&apos;s hint, which names the next move of a shortest way to the goal.</extracomment>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>A command of the menu: takes the last move or new game back.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>A command of the menu: makes again what Undo took back.</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A command of the menu: opens the help panel with the rules (in German).</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A command of the menu: puts every piece back and the count to 0, as &quot;reset&quot; does.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A command of the menu: ends the program, as &quot;exit&quot; does.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
</TS>
