<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>校准 (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>命名校准</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>重命名校准</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>删除校准“%1”吗?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>导入校准</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>导出校准</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>无法读取校准文件 %1 (%2)。文件保持原样;保存校准之前,它会被保存为 %3。</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>无法读取校准文件</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>没有命名校准</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>管理校准…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>无法读取校准文件 %1（%2）。已将其移至 %3。</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>字节 %1 处的 JSON 无效: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>不是校准文件</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>由更新版本的程序写入</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>没有校准列表</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>条目 %1 没有名称或没有有效的放大倍数</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>无法将损坏的校准文件 %1 另存备份,因此未替换它。</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>无法将校准保存到 %1: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>校准需要名称和至少为 1 的放大倍数。</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>校准需要名称。</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>已存在名为“%1”的校准。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1 不包含校准: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>无法将校准导出到 %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>摄像头控制</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>未连接摄像头。</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>此摄像头没有可调节的控制项。</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>只读：此项由摄像头自行设置。</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>未启用：此项由摄像头的自动设置控制。</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>摄像头拒绝了 &quot;%1&quot;（%2）。</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>摄像头拒绝将 &quot;%2&quot; 设为 %1（%3），仍保持 %4。</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>以下各项保留了摄像头自身的值：%1。</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>焦点堆栈需要 %1 到 %2 张照片；给出了 %3 张。</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>拼接需要 %1 到 %2 张照片；给出了 %3 张。</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>未指定输出文件。</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1：结果只能写为 .jpg、.png、.tif 或 .bmp。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>结果 %1 会替换其中一张照片。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>无法将 %1 作为图片读取。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1 为 %2 x %3 像素，而 %4 为 %5 x %6：焦点堆栈需要尺寸相同的照片。</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>这些照片的放大倍数不同；结果采用 %1 的放大倍数。</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>无法为 %1 编码结果。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>无法处理 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>无法将 %1 与 %2 对齐：它似乎不是同一场景。</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>正在合并第 %1 张照片，共 %2 张</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>正在对齐第 %1 张照片，共 %2 张</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>正在合成结果</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>正在读取第 %1 张照片，共 %2 张</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>正在比较照片：第 %1 对，共 %2 对</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>没有照片与其他照片有足够的共同细节，无法放置；相邻照片应重叠 15 % 或以上。未放置：%1。</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>这些照片无法放置，因为它们与其他照片的共同细节不足（相邻照片应重叠 15 % 或以上）：%1。</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>正在融合第 %1 张照片，共 %2 张</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>%1 文件最多只能存储 %2 的放大倍率，但照片的放大倍率为 %3。请将结果保存为 %4。</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>无法将放大倍率存储到 %1 中。</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>读取照片</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>焦点堆栈</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在开始</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>正在取消</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>按 Esc 键退出全屏模式</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>调整放大倍率</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>实际尺寸：</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>调整后的放大倍率：</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>将调整后的倍率用作测量倍率</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>测量长度：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>校准需要长度单位：以像素表示的长度无法反映物体的实际大小。请先在单位菜单中选择 mm、cm 或 inch。</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>照片最多只能存储 %1 的放大倍率。如只想将其用于此图片，请取消勾选&quot;将调整后的倍率用作测量倍率&quot;。</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>另存为命名校准…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>已另存为命名校准“%1”。</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>已存在名为“%1”的校准。要替换吗?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>照片目录</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>视频目录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>关于我们...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>无法将照片保存到
%1
请检查该文件夹是否存在，以及您是否有写入权限。</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>无法将视频录制到
%1
请检查该文件夹是否存在，以及您是否有写入权限。</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>选择图像文件</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG 文件 (*.jpg);;PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>未检测到历史放大倍率，
请先执行校准！</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍率： </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>未检测到设备，请将显微镜直接连接到电脑的 USB 端口！</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>已找到显微镜，但无法打开其摄像头。
请检查您是否有权使用摄像头（属于 &quot;video&quot; 用户组），以及是否有其他程序正在使用它。</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>正在录制视频，因此定时片段未启动。</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>以下文件不是本程序可读取的图片，未被导入：
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>以下图片无法复制到照片文件夹 %1：
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>照片最多只能存储 %1 的放大倍率。未应用放大倍率 %2。</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>照片已保存: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>正在录制 %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>当前文件夹: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>无法将文件 %1 作为视频或图片打开。</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>来源：%1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>摄像头控制…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>无法打开 %1：您无权使用摄像头。
请将您的用户加入 &quot;video&quot; 用户组（sudo adduser $USER video），然后重新登录。</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>无法打开 %1：另一个程序正在使用它。
请关闭该程序，画面会自动显示在此处。</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>无法打开 %1：设备已断开连接。
请重新插入设备，画面会自动显示在此处。</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>请先停止录制，再选择其他摄像头。</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>在实时画面中显示</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>烙印到照片中</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>命名校准</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>命名校准</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>校准“%1”使相机画面的放大倍数为 %2,照片无法保存该值 (1 到 %3)。未应用。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>校准“%1”是在宽度 %2 像素下制作的;已换算为相机的 %3 像素: 放大倍数 %4。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>已应用校准“%1”: 放大倍数 %2。</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>正在生成缩略图：第 %1 张，共 %2 张</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>无法完整读取设置文件 %1：无法读取或超出范围的设置将使用默认值。在您更改某项设置之前，该文件保持原样。</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>无法将设置保存到 %1（该位置是一个文件夹、磁盘已满或没有权限）。</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>照片已保存：%1。照片文件夹 %2 不存在，已创建。</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>视频文件夹 %1 不存在，已创建。</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>照片文件夹 %1 不存在，已创建。</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>在媒体文件夹中找到 %n 个库中缺失的照片或视频，已重新列入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>%n 个库条目处于离线状态，因为找不到其文件：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>设置文件 %1 不是普通文件，未读取。正在使用默认设置；在删除它之前无法保存设置。</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>设置文件 %1 不是普通文件，未读取；已将其移至 %2。正在使用默认设置。</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>无法保存视频快照 %1：%2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>录制 %1 提前停止：
%2
视频保留了此前录制的内容。</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>无法将视频录制到
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>正在录制 %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>“%1”不是放大倍率。请输入 1 到 %2 之间的数字，例如 40 或 12.5。</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>直径圆</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>半径圆</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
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
        <translation>周长</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>已测量</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>放大倍率来源</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>面积单位</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>间隔(秒)：</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>录像时长(秒)：</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>总数：</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>已拍数量：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>开始时间必须晚于当前系统时间！</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>另存为命名校准</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>例如: 物镜 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>备注:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>确实要删除所选照片吗？</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>视频 (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>图库目录 %1 已损坏且无法另行保留；仅显示可读取的条目。</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>图库目录 %1 已损坏；仅显示可读取的条目。损坏的文件已保留为 %2。</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>视频 %1 已不存在。</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>将此列表中的全部 %1 个文件移到回收站？</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1 无法移到回收站。
是否永久删除它以及其他无法移动的文件？删除后无法恢复。</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>以下文件无法删除，仍保留在列表中：
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>焦点堆栈</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>拼接但不裁剪</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>%2 中已有名为 %1 的文件。
替换它、保留两者，还是跳过此文件？</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>离线：找不到 %1。文件恢复后条目会自动恢复。</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>库目录文件 %1 不是普通文件，未读取；已将其移至 %2。库将从空开始。</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>库目录文件 %1 不是普通文件，未读取。库将从空开始。</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>以下条目缺失或不是图片或视频，未保存：
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>以下文件无法保存：
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1 缺失或不是图片或视频，未保存。</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>无法将 %1 保存为 %2：%3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>不完整的录制：%1 提前结束。可以播放到最后一个完整部分。</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
（不完整）</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>应用于全部</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 不是普通文件，不会作为图片打开。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>无法将 %1 读取为图片。</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1 太小：%2 x %3 像素，每边少于 %4 像素。</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 太大：%2 x %3 像素，超过 %4 百万像素。</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1 不完整或已损坏。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>服务不可用</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 对象没有有效的服务。
请检查是否已安装媒体服务插件。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>播放停滞</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>正在缓冲 %4%</translation>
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
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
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
        <translation>放大倍率未知</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>此图片的放大倍率未知，因此长度以像素显示。要以 %1 测量，请用已知长度的物体校准图片，或输入其放大倍率。</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>校准…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>输入放大倍率…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度直线</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>连续线</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>半径圆</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>直径圆</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍率： </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>线条属性</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>文字属性</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>设置单位</translation>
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
        <translation>设置放大倍率</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>设置图片放大倍率</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>设置拍摄放大倍率</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>重置放大倍率</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>重置图片放大倍率</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>重置拍摄放大倍率</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>命名校准</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>设置图片放大倍率</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>设置拍摄放大倍率</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>调整预览大小</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>此图片的文件最多只能存储 %1 的放大倍率。未应用放大倍率 %2。</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>照片最多只能存储 %1 的放大倍率。未应用放大倍率 %2。</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>此图片的文件最多只能存储 %1 的放大倍率。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>无法将图片保存到
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>无法写入此文件类型。</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>图片已复制到剪贴板</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>文件已复制到剪贴板</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>校准需要长度单位：以像素表示的长度无法反映物体的实际大小。请先在单位菜单中选择 mm、cm 或 inch。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 像素 (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>比例尺位置</translation>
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
        <translation>标签在比例尺下方</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>结果表</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>导出结果…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>没有比例尺: 图片的放大倍数未知。请先校准图片或设置其放大倍数。</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>图片已有比例尺。</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>已添加 %1 的比例尺。</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>图片放大倍数未知时比例尺隐藏。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>校准“%1”使此图片的放大倍数小于 1 (%2);未应用。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>校准“%1”是在宽度 %2 像素下制作的;已换算为此图片的 %3 像素: 放大倍数 %4。</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>已应用校准“%1”: 放大倍数 %2。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>%1 文件无法存储图片的放大倍率。</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>%1 文件最多只能存储 %2 的放大倍率；此图片的放大倍率为 %3。</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>可保留它的格式：%1。</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>请输入准确的放大倍率，否则测量值将不正确！

 设置放大倍率：(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>此图片的放大倍率未知。请校准或设置其放大倍率，以便以 %1 测量。</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>未校准：长度以像素为单位</translation>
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
        <translation>图片已被修改。
是否保存更改？</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>在图片上进行的测量列在此处。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>复制表格</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV,逗号分隔 (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>结果已保存到 %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>无法将结果保存到
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>结果已复制到剪贴板</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>小数逗号</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV，分号，%1（%2）(*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1 已不存在。</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1 不是普通文件，不会作为图片打开。</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>%1 为空、已损坏，或不是本程序可读取的图片。</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1 太大，无法显示：%2 x %3 像素，超过 %4 百万像素。</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>%1 不完整；只能显示图片的一部分。</translation>
    </message>
</context>
</TS>
