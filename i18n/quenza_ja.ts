<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>中国語</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>日本語</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>英語</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>繁体字中国語</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>広東語</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>自動</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>ローマ字</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>ひらがな</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>音声認識モデルを読み込めませんでした</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>音声認識に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>マイクが見つかりません</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>マイクを開けませんでした</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>マイクと音声認識の権限が必要です</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>現在の言語では音声認識をまだ利用できません</translation>
        </message>
    </context>
</TS>
