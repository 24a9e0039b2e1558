<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>中文</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>日文</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>英文</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>韓文</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>粵語</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>自動</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>羅馬字</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>平假名</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>需要麥克風和語音辨識權限</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>目前語言的語音辨識暫不可用</translation>
        </message>
    </context>
</TS>
