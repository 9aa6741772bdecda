<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Application</name>
    <message>
        <source>%1 is &quot;%2&quot;</source>
        <extracomment>An environment variable (%1) and its value (%2), quoted.</extracomment>
        <translation>%1의 값은 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>An environment variable (%1) that has no value. A language whose participle agrees with a noun may add its word for &quot;variable&quot; before the name (&quot;la variable %1 n&apos;est pas définie&quot;), so that it has one to agree with.</extracomment>
        <translation>%1이(가) 설정되지 않음</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two environment variables, each with its value or that it has none (%1, %2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1) nor open a display (%2): a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1) and the X11 variable (%2).</extracomment>
        <translation>Wayland 컴포지터에 연결할 수 없고(%1) 디스플레이도 열 수 없습니다(%2): 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1): a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1).</extracomment>
        <translation>Wayland 컴포지터에 연결할 수 없습니다(%1): 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>cannot open a display (%1): a graphical session is needed</source>
        <extracomment>Why the game cannot start: the X11 variable (%1).</extracomment>
        <translation>디스플레이를 열 수 없습니다(%1): 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1) nor open a display (%2) nor find a platform plugin for %3: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1), the X11 variable (%2), and the platforms asked for that Qt has no plugin of, quoted (%3): one name or several joined by &quot;, &quot;, so the wording must fit both.</extracomment>
        <translation>Wayland 컴포지터에 연결할 수 없고(%1) 디스플레이도 열 수 없으며(%2) %3용 플랫폼 플러그인도 찾을 수 없습니다: 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor (%1) nor find a platform plugin for %2: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the Wayland variables (%1) and the platforms asked for that Qt has no plugin of, quoted (%2): one name or several joined by &quot;, &quot;.</extracomment>
        <translation>Wayland 컴포지터에 연결할 수 없고(%1) %2용 플랫폼 플러그인도 찾을 수 없습니다: 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>cannot open a display (%1) nor find a platform plugin for %2: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the X11 variable (%1) and the platforms asked for that Qt has no plugin of, quoted (%2): one name or several joined by &quot;, &quot;.</extracomment>
        <translation>디스플레이를 열 수 없고(%1) %2용 플랫폼 플러그인도 찾을 수 없습니다: 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>cannot find a platform plugin for %1: a graphical session is needed</source>
        <extracomment>Why the game cannot start: the platforms asked for that Qt has no plugin of, quoted (%1): one name or several joined by &quot;, &quot;.</extracomment>
        <translation>%1용 플랫폼 플러그인을 찾을 수 없습니다: 그래픽 세션이 필요합니다</translation>
    </message>
    <message>
        <source>no platform plugin for %1 (%2); the platforms that can be used are none</source>
        <extracomment>The platforms asked for, quoted, one name or several joined by &quot;, &quot; (%1), and the environment variable that asked (%2); Qt has no platform plugin at all.</extracomment>
        <translation>%1용 플랫폼 플러그인이 없습니다(%2). 사용할 수 있는 플랫폼이 없습니다</translation>
    </message>
    <message>
        <source>no platform plugin for %1 (%2); the platforms that can be used are %3</source>
        <extracomment>The platforms asked for, quoted, one name or several joined by &quot;, &quot; (%1), the environment variable that asked (%2), and the platforms that Qt has plugins of (%3).</extracomment>
        <translation>%1용 플랫폼 플러그인이 없습니다(%2). 사용할 수 있는 플랫폼: %3</translation>
    </message>
</context>
</TS>
