<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>English</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>Korean</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>Traditional Chinese</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>Cantonese</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>Auto</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>Romaji</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>Hiragana</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>The speech recognition model could not be loaded</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>Speech recognition failed</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>No microphone found</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>The microphone could not be opened</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>Microphone and speech recognition permissions are required</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>Speech recognition is not available for the current language yet</translation>
        </message>
    </context>
</TS>
