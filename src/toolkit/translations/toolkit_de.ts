<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>%1 is &quot;%2&quot;</source>
        <extracomment>An environment variable (%1) and its value (%2), quoted.</extracomment>
        <translation>%1 ist &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>An environment variable that has no value.</extracomment>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source> nor </source>
        <extracomment>Joins two things that could not be done, or two platforms that could not be found.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>open a display (%1)</source>
        <extracomment>After &quot;cannot&quot;: what could not be done, and why (an environment variable).</extracomment>
        <translation>keine Anzeige öffnen (%1)</translation>
    </message>
    <message>
        <source>connect to a Wayland compositor (%1)</source>
        <extracomment>After &quot;cannot&quot;: what could not be done, and why (an environment variable).</extracomment>
        <translation>keine Verbindung zu einem Wayland-Compositor aufbauen (%1)</translation>
    </message>
    <message>
        <source>find a platform plugin named &quot;%1&quot;</source>
        <extracomment>After &quot;cannot&quot;: the platform that Qt has no plugin of.</extracomment>
        <translation>kein Plattform-Plugin namens &quot;%1&quot; finden</translation>
    </message>
    <message>
        <source>cannot %1</source>
        <extracomment>What could not be done: one or more causes, joined by &quot; nor &quot;.</extracomment>
        <translation>kann %1</translation>
    </message>
    <message>
        <source>no platform plugin named %1 (%2); the platforms that can be used are %3</source>
        <extracomment>The platforms asked for (%1), the environment variable that asked (%2), and the platforms that Qt has plugins of (%3).</extracomment>
        <translation>kein Plattform-Plugin namens %1 (%2); nutzbar sind die Plattformen %3</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No platform plugin at all.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>a graphical session is needed</source>
        <translation>eine grafische Sitzung ist nötig</translation>
    </message>
</context>
</TS>
