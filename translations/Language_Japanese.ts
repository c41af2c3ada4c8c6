<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>キャリブレーション (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>名前付きキャリブレーション</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>キャリブレーションの名前の変更</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>キャリブレーション「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>キャリブレーションのインポート</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>キャリブレーションのエクスポート</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>キャリブレーションファイル %1 を読み込めません (%2)。ファイルはそのまま残されます。キャリブレーションを保存する前に %3 として保管されます。</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>キャリブレーションファイルを読み込めません</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>名前付きキャリブレーションはありません</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>キャリブレーションの管理…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>校正ファイル %1 を読み込めません (%2)。%3 に退避しました。</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>バイト %1 の位置で JSON が無効です: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>キャリブレーションファイルではありません</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>より新しいバージョンのプログラムで書き込まれました</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>キャリブレーションの一覧がありません</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>項目 %1 に名前または有効な倍率がありません</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>破損したキャリブレーションファイル %1 を退避できなかったため、置き換えませんでした。</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>キャリブレーションを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>キャリブレーションには名前と 1 以上の倍率が必要です。</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>キャリブレーションには名前が必要です。</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>「%1」という名前のキャリブレーションは既にあります。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 にキャリブレーションがありません: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>キャリブレーションを %1 にエクスポートできませんでした: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>カメラが接続されていません。</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>このカメラには調整できる項目がありません。</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>読み取り専用: この値はカメラ自身が設定します。</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>無効: カメラの自動設定がこの値を制御しています。</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>カメラが &quot;%1&quot; を拒否しました (%2)。</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>カメラが &quot;%2&quot; の値 %1 を拒否しました (%3)。%4 のままです。</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>次の項目はカメラ独自の値のままです: %1。</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>深度合成には %1～%2 枚の写真が必要です。指定されたのは %3 枚です。</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>つなぎ合わせには %1～%2 枚の写真が必要です。指定されたのは %3 枚です。</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>出力ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: 結果は .jpg、.png、.tif、.bmp のいずれかでのみ書き出せます。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>結果 %1 が写真の 1 枚を上書きしてしまいます。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 を画像として読み込めません。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 は %2 x %3 ピクセルですが、%4 は %5 x %6 です。深度合成には同じサイズの写真が必要です。</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>写真の倍率が異なります。結果には %1 の倍率が記録されます。</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>%1 の結果をエンコードできませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>%1 を処理できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1 を %2 に位置合わせできませんでした。同じ被写体を写していないようです。</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>写真 %1/%2 を合成中</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>写真 %1/%2 を位置合わせ中</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>結果を組み立て中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>写真 %1/%2 を読み込み中</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>写真を照合中: ペア %1/%2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>他の写真と十分な共通部分を持つ写真がないため配置できません。隣り合う写真は 15 % 以上重ねてください。配置できなかった写真: %1。</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>次の写真は他の写真との共通部分が足りないため配置できませんでした (隣り合う写真は 15 % 以上重ねてください): %1。</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>写真 %1/%2 をブレンド中</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>%1 ファイルに保存できる倍率は最大 %2 ですが、写真の倍率は %3 です。結果を %4 で保存してください。</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>倍率を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 に失敗しました: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>写真の読み込み</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>深度合成</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>つなぎ合わせ</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>開始中</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>キャンセル中</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc キーを押すと全画面表示を終了します</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>倍率の調整</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>実寸:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>調整後の倍率:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>調整後の倍率を測定倍率として使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>測定した長さ:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>キャリブレーションには長さの単位が必要です。ピクセル単位の長さでは対象物の大きさがわかりません。先に単位メニューで mm、cm、inch のいずれかを選択してください。</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>写真に保存できる倍率は最大 %1 です。この画像にのみ使用するには、&quot;調整後の倍率を測定倍率として使用&quot; のチェックを外してください。</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>名前付きキャリブレーションとして保存…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>名前付きキャリブレーション「%1」として保存しました。</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>「%1」という名前のキャリブレーションは既にあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>ビデオフォルダー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>320*240</source>
        <translation>320*240</translation>
    </message>
    <message>
        <source>640*480</source>
        <translation>640*480</translation>
    </message>
    <message>
        <source>720*480</source>
        <translation>720*480</translation>
    </message>
    <message>
        <source>720*480 (D1)</source>
        <translation>720*480 (D1)</translation>
    </message>
    <message>
        <source>800*600</source>
        <translation>800*600</translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation>1280*720</translation>
    </message>
    <message>
        <source>1280*960</source>
        <translation>1280*960</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1920*1080</source>
        <translation>1920*1080</translation>
    </message>
    <message>
        <source>1600*1200</source>
        <translation>1600*1200</translation>
    </message>
    <message>
        <source>2048*1536</source>
        <translation>2048*1536</translation>
    </message>
    <message>
        <source>2320*1744</source>
        <translation>2320*1744</translation>
    </message>
    <message>
        <source>2592*1944</source>
        <translation>2592*1944</translation>
    </message>
    <message>
        <source>2816*2112 (6M)</source>
        <translation>2816*2112 (6M)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7M)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8M)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9M)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Language_Eng</source>
        <translation>Language_Eng</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Language_German</source>
        <translation>Language_German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Language_French</source>
        <translation>Language_French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Language_Spanish</source>
        <translation>Language_Spanish</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Language_Russian</source>
        <translation>Language_Russian</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language_Italian</source>
        <translation>Language_Italian</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Language_Portuguese</source>
        <translation>Language_Portuguese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Language_Dutch</source>
        <translation>Language_Dutch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Language_Polski</source>
        <translation>Language_Polski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Language_Japanese</source>
        <translation>Language_Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Language_Korean</source>
        <translation>Language_Korean</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Language_Chinese</source>
        <translation>Language_Chinese</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Language_Ukrainian</source>
        <translation>Language_Ukrainian</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Language_Lithuanian</source>
        <translation>Language_Lithuanian</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Language_Hungarian</source>
        <translation>Language_Hungarian</translation>
    </message>
    <message>
        <source>The photo could not be saved to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>写真を次の場所に保存できませんでした:
%1
フォルダーが存在し、書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>ビデオを次の場所に録画できませんでした:
%1
フォルダーが存在し、書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG ファイル (*.jpg);;PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>保存された倍率が見つかりません。
先にキャリブレーションを実行してください。</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>デバイスが検出されません。顕微鏡を PC の USB ポートに直接接続してください。</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>顕微鏡は見つかりましたが、カメラを開けませんでした。
カメラを使用する権限があること (&quot;video&quot; グループのメンバー) と、他のプログラムがカメラを使用していないことを確認してください。</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>すでにビデオを録画中のため、タイマー録画は開始されませんでした。</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>次のファイルはこのプログラムで読み込める画像ではないため、インポートされませんでした:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>次の画像を写真フォルダー %1 にコピーできませんでした:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>写真に保存できる倍率は最大 %1 です。倍率 %2 は適用されませんでした。</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>写真を保存しました: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>録画中 %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>現在のフォルダー: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>ファイル %1 を動画または画像として開けませんでした。</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>ソース: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>カメラ設定…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>%1 を開けませんでした: カメラを使用する権限がありません。
ユーザーを &quot;video&quot; グループに追加し (sudo adduser $USER video)、ログインし直してください。</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>%1 を開けませんでした: 別のプログラムが使用中です。
そのプログラムを終了すると、映像が自動的にここに表示されます。</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>%1 を開けませんでした: 接続が切れています。
もう一度接続すると、映像が自動的にここに表示されます。</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>別のカメラを選択する前に録画を停止してください。</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>ライブビューに表示</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>写真に焼き込む</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>名前付きキャリブレーション</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>名前付きキャリブレーション</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>キャリブレーション「%1」ではカメラ画像の倍率が %2 になり、写真に保存できません (1～%3)。適用しませんでした。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>キャリブレーション「%1」は幅 %2 ピクセルで作成されました。カメラの %3 ピクセルに換算: 倍率 %4。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>キャリブレーション「%1」を適用しました: 倍率 %2。</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>サムネイルを作成中: %1/%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>設定ファイル %1 を完全には読み込めませんでした。読み込めない設定や範囲外の設定には既定値を使用します。設定を変更するまで、ファイルはそのまま残されます。</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>設定を %1 に保存できません (その場所にフォルダーがある、ディスクがいっぱい、またはアクセス許可がありません)。</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>写真を保存しました: %1。写真フォルダー %2 が存在しなかったため作成しました。</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>動画フォルダー %1 が存在しなかったため作成しました。</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>写真フォルダー %1 が存在しなかったため作成しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>ライブラリに無かった写真または動画 %n 件がメディアフォルダーで見つかり、再び登録されました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n 件のライブラリ項目はファイルが見つからないためオフラインです: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>設定ファイル %1 は通常のファイルではないため読み込みませんでした。既定の設定を使用します。このファイルを削除するまで設定は保存できません。</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>設定ファイル %1 は通常のファイルではないため読み込まず、%2 に退避しました。既定の設定を使用します。</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>動画のスナップショット %1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>録画 %1 が途中で停止しました:
%2
それまでに録画された部分は動画に残ります。</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>動画を次の場所に録画できませんでした
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>録画中 %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>「%1」は倍率ではありません。1 から %2 までの数値を入力してください (例: 40、12.5)。</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>円 (直径)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>円 (半径)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>円周</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>測定済み</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>校正済み</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>倍率の出所</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>面積の単位</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>間隔 (秒):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>録画時間 (秒):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>撮影枚数:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>撮影済み:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>開始時刻は現在のシステム時刻より後に設定してください。</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>名前付きキャリブレーションとして保存</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>例: 対物レンズ 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>メモ:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>ファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>画像の削除</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>選択した写真を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>動画 (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>ライブラリのカタログ %1 は破損しており、別に保存できませんでした。読み取れた項目のみ表示します。</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>ライブラリのカタログ %1 は破損しています。読み取れた項目のみ表示します。破損したファイルは %2 として保存されました。</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>ビデオ %1 はもう存在しません。</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>このリストの %1 個のファイルをすべてゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1 をゴミ箱に移動できません。
このファイルと移動できない他のファイルを完全に削除しますか?元に戻すことはできません。</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>次のファイルは削除できなかったため、リストに残ります:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>深度合成</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>つなぎ合わせ</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>切り抜かずにつなぎ合わせ</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>%2 には %1 という名前のファイルが既にあります。
置き換えますか、両方残しますか、それともスキップしますか?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>オフライン: %1 が見つかりません。ファイルが戻ると項目も戻ります。</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>ライブラリのカタログ %1 は通常のファイルではないため読み込まず、%2 に退避しました。ライブラリは空の状態で始まります。</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>ライブラリのカタログ %1 は通常のファイルではないため読み込みませんでした。ライブラリは空の状態で始まります。</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>次の項目は存在しないか画像や動画ではないため、保存しませんでした:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>次のファイルを保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 は存在しないか画像や動画ではないため、保存しませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1 を %2 として保存できませんでした: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>不完全な録画: %1 は途中で終了しました。最後の完全な部分まで再生できます。</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(不完全)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方残す</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>すべてに適用</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 は通常のファイルではないため、画像として開きません。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 を画像として読み込めません。</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 は小さすぎます: %2 x %3 ピクセルで、一辺が %4 ピクセル未満です。</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 は大きすぎます: %2 x %3 ピクセルで、%4 メガピクセルを超えています。</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 は途中で切れているか破損しています。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>サービスを利用できません</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer オブジェクトに有効なサービスがありません。
メディアサービスのプラグインがインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>再生が停止しました</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>バッファリング中 %4%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>音声オン</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>倍率不明</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>この画像の倍率は不明なため、長さはピクセルで表示されます。%1 で測定するには、長さのわかっているもので画像を校正するか、倍率を入力してください。</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>校正…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>倍率を入力…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度の線</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>連続線</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>円 (半径)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>円 (直径)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>3 点角度</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>線のプロパティ</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>単位の設定</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>倍率の設定</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>画像倍率の設定</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>撮影倍率の設定</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>倍率のリセット</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>画像倍率のリセット</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>撮影倍率のリセット</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>名前付きキャリブレーション</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>画像倍率の設定</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>撮影倍率の設定</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>プレビューサイズの調整</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>この画像のファイルに保存できる倍率は最大 %1 です。倍率 %2 は適用されませんでした。</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>写真に保存できる倍率は最大 %1 です。倍率 %2 は適用されませんでした。</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>この画像のファイルに保存できる倍率は最大 %1 です。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>画像を保存できませんでした
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>このファイル形式には書き込めません。</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>画像をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>ファイルをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>キャリブレーションには長さの単位が必要です。ピクセル単位の長さでは対象物の大きさがわかりません。先に単位メニューで mm、cm、inch のいずれかを選択してください。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>スケールバーの位置</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>ラベルをバーの下に</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>結果の表</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>結果のエクスポート…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>結果のコピー</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>スケールバーなし: 画像の倍率が不明です。先に画像をキャリブレーションするか倍率を設定してください。</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>画像には既にスケールバーがあります。</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>%1 のスケールバーを追加しました。</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>画像の倍率が不明な間、スケールバーは表示されません。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>キャリブレーション「%1」ではこの画像の倍率が 1 未満 (%2) になるため、適用しませんでした。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>キャリブレーション「%1」は幅 %2 ピクセルで作成されました。この画像の %3 ピクセルに換算: 倍率 %4。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>キャリブレーション「%1」を適用しました: 倍率 %2。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>%1 ファイルには画像の倍率を保存できません。</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>%1 ファイルに保存できる倍率は最大 %2 です。この画像の倍率は %3 です。</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>倍率を保持できる形式: %1。</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>正確な倍率を入力してください。正しくないと測定値が不正確になります。

 倍率の設定:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>この画像の倍率は不明です。%1 で測定するには、校正するか倍率を設定してください。</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>未校正: 長さはピクセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Kestrova Pro</source>
        <translation>Kestrova Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>画像が変更されています。
変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>画像上で行った測定がここに一覧表示されます。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>集計</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV のエクスポート…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>表のコピー</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV、カンマ区切り (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>結果のエクスポート</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>結果を %1 に保存しました</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>結果を保存できませんでした:
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>結果をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>小数点コンマ</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>小数点ピリオド</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV、セミコロン区切り、%1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 はもう存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 は通常のファイルではないため、画像として開きません。</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>%1 は空か破損しているか、このプログラムで読み込める画像ではありません。</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 は大きすぎて表示できません: %2 x %3 ピクセルで、%4 メガピクセルを超えています。</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>%1 は途中で切れています。画像の一部しか表示できません。</translation>
    </message>
</context>
</TS>
