<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tarvelo::AccuracyWindow</name>
    <message numerus="yes">
        <location filename="../windows/accuracywindow.cpp" line="+61"/>
        <source>%n decimal places</source>
        <extracomment>What a screen reader says of the option of this many decimal places (0 to 3).</extracomment>
        <translation>
            <numerusform>%n decimal place</numerusform>
            <numerusform>%n decimal places</numerusform>
        </translation>
    </message>
</context>
</TS>
