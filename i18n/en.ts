<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CataloguePanel</name>
    <message numerus="yes">
        <location filename="../packs/main/CataloguePanel.qml" line="+145"/>
        <source>%n test(s)</source>
        <translation>
            <numerusform>%n test</numerusform>
            <numerusform>%n tests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceBriefing</name>
    <message numerus="yes">
        <location filename="../packs/main/InstanceBriefing.qml" line="+17"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+51"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message numerus="yes">
        <location filename="../packs/main/InstancePanel.qml" line="+356"/>
        <source>%n question(s) still have no answer. They count as wrong.</source>
        <translation>
            <numerusform>%n question still has no answer. It counts as wrong.</numerusform>
            <numerusform>%n questions still have no answer. They count as wrong.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceResult</name>
    <message numerus="yes">
        <location filename="../packs/main/InstanceResult.qml" line="+83"/>
        <source>%1 of %n question(s) answered right</source>
        <translation>
            <numerusform>%1 of %n question answered right</numerusform>
            <numerusform>%1 of %n questions answered right</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <location filename="../tests/reasoning/fuel_truck/instructions.cpp" line="+43"/>
        <source>The truck has &lt;b&gt;%Ln&lt;/b&gt; tank(s) of &lt;b&gt;%1 L&lt;/b&gt; each.</source>
        <translation>
            <numerusform>The truck has &lt;b&gt;%Ln&lt;/b&gt; tank of &lt;b&gt;%1 L&lt;/b&gt;.</numerusform>
            <numerusform>The truck has &lt;b&gt;%Ln&lt;/b&gt; tanks of &lt;b&gt;%1 L&lt;/b&gt; each.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingPanel</name>
    <message numerus="yes">
        <location filename="../packs/main/TrainingPanel.qml" line="+35"/>
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+68"/>
        <source>%1: %2 of %n exercise(s) done, %3 planned</source>
        <translation>
            <numerusform>%1: %2 of %n exercise done, %3 planned</numerusform>
            <numerusform>%1: %2 of %n exercises done, %3 planned</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VariantResults</name>
    <message numerus="yes">
        <location filename="../packs/main/VariantResults.qml" line="+34"/>
        <source>Taken %n time(s); best rank %1 %.</source>
        <translation>
            <numerusform>Taken %n time; best rank %1 %.</numerusform>
            <numerusform>Taken %n times; best rank %1 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s).</source>
        <translation>
            <numerusform>Taken %n time.</numerusform>
            <numerusform>Taken %n times.</numerusform>
        </translation>
    </message>
</context>
</TS>
