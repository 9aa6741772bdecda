<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Application</name>
    <message>
        <source>%1 is &quot;%2&quot;</source>
        <extracomment>An environment variable (%1) and its value (%2), quoted.</extracomment>
        <translation>%1 vale &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>An environment variable (%1) that has no value. A language whose participle agrees with a noun may add its word for &quot;variable&quot; before the name (&quot;la variable %1 n&apos;est pas définie&quot;), so that it has one to agree with.</extracomment>
        <translation>la variabile %1 non è impostata</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two environment variables, each with its value or that it has none (%1, %2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1) nor open a display (%2): a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1) and the X11 variable (%2).</extracomment>
        <translation>impossibile connettersi a un compositor Wayland (%1) né aprire un display (%2): serve una sessione grafica</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1): a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1).</extracomment>
        <translation>impossibile connettersi a un compositor Wayland (%1): serve una sessione grafica</translation>
    </message>
    <message>
        <source>cannot open a display (%1): a graphical session is needed</source>
        <extracomment>Why the game cannot start: the X11 variable (%1).</extracomment>
        <translation>impossibile aprire un display (%1): serve una sessione grafica</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1) nor open a display (%2) nor find a platform plugin for %3: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1), the X11 variable (%2), and the platforms asked for that Qt has no plugin of, quoted (%3): one name or several joined by &quot;, &quot;, so the wording must fit both.</extracomment>
        <translation>impossibile connettersi a un compositor Wayland (%1), aprire un display (%2) né trovare un plugin di piattaforma per %3: serve una sessione grafica</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1) nor find a platform plugin for %2: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1) and the platforms asked for that Qt has no plugin of, quoted (%2): one name or several joined by &quot;, &quot;.</extracomment>
        <translation>impossibile connettersi a un compositor Wayland (%1) né trovare un plugin di piattaforma per %2: serve una sessione grafica</translation>
    </message>
    <message>
        <source>cannot open a display (%1) nor find a platform plugin for %2: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the X11 variable (%1) and the platforms asked for that Qt has no plugin of, quoted (%2): one name or several joined by &quot;, &quot;.</extracomment>
        <translation>impossibile aprire un display (%1) né trovare un plugin di piattaforma per %2: serve una sessione grafica</translation>
    </message>
    <message>
        <source>cannot find a platform plugin for %1: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the platforms asked for that Qt has no plugin of, quoted (%1): one name or several joined by &quot;, &quot;.</extracomment>
        <translation>impossibile trovare un plugin di piattaforma per %1: serve una sessione grafica</translation>
    </message>
    <message>
        <source>no platform plugin for %1 (%2); the platforms that can be used are none</source>
        <extracomment>The platforms asked for, quoted, one name or several joined by &quot;, &quot; (%1), and the environment variable that asked (%2); Qt has no platform plugin at all.</extracomment>
        <translation>nessun plugin di piattaforma per %1 (%2); non c’è nessuna piattaforma utilizzabile</translation>
    </message>
    <message>
        <source>no platform plugin for %1 (%2); the platforms that can be used are %3</source>
        <extracomment>The platforms asked for, quoted, one name or several joined by &quot;, &quot; (%1), the environment variable that asked (%2), and the platforms that Qt has plugins of (%3).</extracomment>
        <translation>nessun plugin di piattaforma per %1 (%2); le piattaforme utilizzabili sono %3</translation>
    </message>
</context>
</TS>
