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
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>無法載入語音辨識模型</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>語音辨識失敗</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>找不到麥克風</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>無法開啟麥克風</translation>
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
