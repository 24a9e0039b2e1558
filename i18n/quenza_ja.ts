<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>FeedbackService</name>
        <message>
            <source>翻译错误</source>
            <comment>feedback reason: mistranslation</comment>
            <translation>誤訳</translation>
        </message>
        <message>
            <source>漏译</source>
            <comment>feedback reason: omission</comment>
            <translation>訳抜け</translation>
        </message>
        <message>
            <source>数字错误</source>
            <comment>feedback reason: number error</comment>
            <translation>数字の誤り</translation>
        </message>
        <message>
            <source>语气不对</source>
            <comment>feedback reason: wrong tone</comment>
            <translation>語調が不自然</translation>
        </message>
        <message>
            <source>无法替换/插入译文</source>
            <comment>feedback reason: cannot replace or insert</comment>
            <translation>訳文を置換/挿入できない</translation>
        </message>
        <message>
            <source>其他</source>
            <comment>feedback reason: other</comment>
            <translation>その他</translation>
        </message>
    </context>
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
        <name>quenza::MicButton</name>
        <message>
            <source>语音输入</source>
            <translation>音声入力</translation>
        </message>
        <message>
            <source>停止语音输入</source>
            <translation>音声入力を停止</translation>
        </message>
        <message>
            <source>语音输入（说话转文字）</source>
            <translation>音声入力（話して文字に）</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelErrorState</name>
        <message>
            <source>重试</source>
            <translation>再試行</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelSpinner</name>
        <message>
            <source>翻译中</source>
            <translation>翻訳中</translation>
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
